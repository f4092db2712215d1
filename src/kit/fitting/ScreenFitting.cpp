/*
 * Adapts nodes to the screen: a world canvas is resized on request, while notch bars and nodes for
 * certain aspect ratios settle themselves when they are created or started. Sizes are worked out
 * from ScreenSize, and a node that has no use on this screen is destroyed.
 */
#include "kit/fitting/ScreenFitting.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "kit/fitting/TransformExtensions.h"

namespace com::Ostavel {

void FitWorldCanvasToScreen::Describe(Type<FitWorldCanvasToScreen>& type) {
    type.Extends<Behaviour>()
        .Field("fitWidth", &FitWorldCanvasToScreen::_fitWidth)
        .Field("paddingLeft", &FitWorldCanvasToScreen::_paddingLeft)
        .Field("paddingRight", &FitWorldCanvasToScreen::_paddingRight)
        .Field("fitHeight", &FitWorldCanvasToScreen::_fitHeight)
        .Field("paddingTop", &FitWorldCanvasToScreen::_paddingTop)
        .Field("paddingBotton", &FitWorldCanvasToScreen::_paddingBotton);
}

/// Every camera covers the whole game area, which has one size.
void FitWorldCanvasToScreen::Fit(const Camera&) {
    // Starts from the present values, so an axis that is not fitted keeps its size and position.
    Vector2 size = GetNode().Size();
    Vector2 position = GetNode().LocalPosition();
    if (_fitWidth) {
        // Paddings are in world units and the size is in screen units, hence the factor. The scale
        // set below turns the size back, so without padding the canvas is ScreenSize.x /
        // UnitsPerWorldUnit wide in the world.
        size.x = ScreenSize.x - (_paddingLeft + _paddingRight) * UnitsPerWorldUnit;
        position.x = (_paddingRight - _paddingLeft) * UnitsPerWorldUnit;
    }
    if (_fitHeight) {
        size.y = ScreenSize.y - (_paddingTop + _paddingBotton) * UnitsPerWorldUnit;
        position.y = (_paddingTop - _paddingBotton) * UnitsPerWorldUnit;
    }
    GetNode().SetScale(1 / UnitsPerWorldUnit);
    GetNode().SetSize(size);
    GetNode().SetLocalPosition(position);
}

void FitWorldCanvasToScreen::FitAndDestroy(const Camera& camera) {
    Fit(camera);
    // The fit is done once; the node stays with its new size and this component goes.
    DestroyComponent();
}

void Notch::Describe(Type<Notch>& type) {
    type.Extends<SafeAreaFitter>().Field("topNotch", &Notch::_topNotch).Field("bottomNotch", &Notch::_bottomNotch);
}

void Notch::OnCreate() {
    SafeAreaFitter::OnCreate();
    // The test is for exact equality, so a single inset is enough to keep the bars.
    if (SafeArea() == Rect{{}, ScreenSize}) {
        TransformExtensions::RootObject(GetNode()).Destroy();
        // The bars may belong to the destroyed object, so nothing more is done with them.
        return;
    }
    // The sign of the offset gives the direction and its absolute value the height. On a screen
    // 1000 high, an upper anchor of 0.95 makes a bar 50 high moved up by 50, and a lower anchor of
    // 0.03 one 30 high moved down by 30.
    const auto place = [](Node& bar, float offset) {
        bar.SetSizeDelta({bar.SizeDelta().x, std::abs(offset)});
        bar.SetAnchoredY(offset);
    };
    place(*_topNotch, (1 - GetNode().AnchorMax().y) * ScreenSize.y);
    place(*_bottomNotch, -GetNode().AnchorMin().y * ScreenSize.y);
}

void AspectRatioDestroyer::Describe(Type<AspectRatioDestroyer>& type) {
    type.Extends<Behaviour>()
        .Field("minAspectRatio", &AspectRatioDestroyer::_minAspectRatio)
        .Field("maxAspectRatio", &AspectRatioDestroyer::_maxAspectRatio);
}

void AspectRatioDestroyer::Start() {
    constexpr float ratio = ScreenSize.x / ScreenSize.y;
    // A bound that is left out is replaced by the ratio itself and so never excludes anything.
    // Both bounds are inclusive: at a ratio of 0.5, a minimum of 0.5 keeps the node and 0.6
    // destroys it.
    if (ratio < _minAspectRatio.value_or(ratio) || ratio > _maxAspectRatio.value_or(ratio))
        GetNode().Destroy();
}

}
