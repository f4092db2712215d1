/*
 * Sends an arrow image up the screen when the global power or rate multipliers of the generators
 * change. Start subscribes Fly to both events once the module is initialized, and Fly then runs on
 * one image that it reuses.
 */
#include "game/scene/floor_effects/GlobalLevelMultiplierEffect.h"

#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/core/modules/When.h"

namespace com::Ostavel::Mirefold {

void GlobalLevelMultiplierEffect::Describe(Type<GlobalLevelMultiplierEffect>& type) {
    type.Extends<Behaviour>()
        .Field("generatorsModule", &GlobalLevelMultiplierEffect::_generatorsModule)
        .Field("arrowImage", &GlobalLevelMultiplierEffect::_arrowImage);
}

void GlobalLevelMultiplierEffect::Start() {
    WhenInitialized(this, _generatorsModule, [this] {
        GeneratorsProgression& progression = _generatorsModule->Progression();
        progression.OnGlobalLevelPowerMultipliersChange.Subscribe(this, &GlobalLevelMultiplierEffect::Fly);
        progression.OnGlobalLevelRateMultipliersChange.Subscribe(this, &GlobalLevelMultiplierEffect::Fly);
    });
}

void GlobalLevelMultiplierEffect::Fly() {
    // The last flight left the image at 2150, transparent and inactive, so place, colour and
    // activity are all restored first.
    _arrowImage->GetNode().SetAnchoredPosition({0, -230});
    _arrowImage->SetColor(Color::White());
    _arrowImage->SetActive(true);
    Tweens::Sequence(this)
        .Append(Tweens::AnchorMoveY(_arrowImage, 2150, 0.5f))
        .Join(Tweens::Fade(_arrowImage, 0, 0.5f))
        .OnComplete(this, [this] { _arrowImage->SetActive(false); });
}

}
