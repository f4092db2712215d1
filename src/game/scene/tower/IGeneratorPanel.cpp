/*
 * Holds what both contents of a floor share: the way from a canvas to its shop, and the collecting
 * of what the shop has stored. Init stores the floor's panel, fits the canvas to the tower's
 * camera and puts it on the floor's sorting layer. The generator, the view, the upgrade price and
 * Collect are all reached through that stored panel, so Init must run before them.
 */
#include "game/scene/tower/IGeneratorPanel.h"

#include "engine/ui/Canvas.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/scene/tower/GeneratorPanel.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/shell/audio/GameAudioController.h"
#include "kit/cameras/VerticalDraggableCamera.h"
#include "kit/fitting/ScreenFitting.h"
#include "kit/input/PointerInputController.h"

namespace com::Ostavel::Mirefold {

void FloorContent::Describe(Type<FloorContent>& type) {
    type.Extends<Behaviour>().Field("canvas", &FloorContent::_canvas).Action("Collect", &FloorContent::Collect);
}

GeneratorPanel& FloorContent::GetGeneratorPanel() const {
    return *_generatorPanel;
}

Canvas& FloorContent::GetCanvas() const {
    return *_canvas;
}

Generator& FloorContent::GetGenerator() const {
    return _generatorPanel->GetGenerator();
}

GeneratorsView& FloorContent::Context() const {
    return _generatorPanel->Context();
}

void FloorContent::Init(GeneratorPanel& floor) {
    _generatorPanel = &floor;
    // Fitting is optional, for a canvas node that carries the component. The floor is stored first
    // because Context() goes through it to find the camera.
    if (auto* fit = _canvas->GetNode().Get<FitWorldCanvasToScreen>())
        fit->FitAndDestroy(Context().GetDraggableCamera().GetCamera());
    SetCanvasSortingLayer(floor.CanvasSortingLayerId());
}

void FloorContent::SetCanvasSortingLayer(SortingLayer layer) {
    _canvas->SetSortingLayer(layer);
}

void FloorContent::Destroy() {
    GetNode().Destroy();
}

void FloorContent::Collect() {
    // A tap that is part of a drag does not collect, and an empty store makes no sound.
    if (GetGenerator().CurrencyStored() > 0 && !PointerInputController::Instance()->IsDragging()) {
        GetGenerator().Collect();
        GameAudioController::Instance()->PlayCollectSound();
    }
}

std::string FloorContent::FormatUpgradeCost() const {
    return CurrencyView::FormatCurrencyWithTint(*Context().GetGeneratorsModule().PurchaseCurrency(),
                                                GetGenerator().UpgradeCost(), true);
}

bool FloorContent::CanPayUpgrade() const {
    return Context().PurchaseCurrencyView().CanSpend(GetGenerator().UpgradeCost());
}

}
