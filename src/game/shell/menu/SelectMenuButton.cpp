/*
 * Draws a tab button as selected or not, at once or through a short animation. _selected holds the
 * state aimed at, and changes before the animation starts. ShowState sets the complete look for
 * it, and serves SetSelected, OnEnable and the end of each animation, so all of them finish alike.
 */
#include "game/shell/menu/SelectMenuButton.h"

#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float changeTime = 0.2f;

Color BaseColor(bool selected) {
    return selected ? Color{71 / 255.0f, 71 / 255.0f, 71 / 255.0f, 1} : Color{33 / 255.0f, 39 / 255.0f, 42 / 255.0f, 1};
}

float IconHeight(bool selected) {
    return selected ? 40 : 20;
}

}

void SelectMenuButton::Describe(Type<SelectMenuButton>& type) {
    type.Extends<Behaviour>()
        .Field("buttonBase", &SelectMenuButton::_buttonBase)
        .Optional("iconTransform", &SelectMenuButton::_iconTransform)
        .Field("selectedGraphics", &SelectMenuButton::_selectedGraphics)
        .Field("selected", &SelectMenuButton::_selected);
}

// If the button is already heading for this state, its animation is left to run to the end.
void SelectMenuButton::SetSelected(bool selected) {
    if (std::exchange(_selected, selected) == selected)
        return;
    _tweener.Kill();
    ShowState();
}

void SelectMenuButton::ShowState() {
    _buttonBase->SetColor(BaseColor(_selected));
    if (_iconTransform)
        _iconTransform->SetAnchoredPosition({0, IconHeight(_selected)});
    for (const auto& graphic : _selectedGraphics) {
        // Fading out leaves the alpha at 0, so it is restored here; whether the graphic is seen
        // then depends on its active state alone.
        graphic->SetAlpha(1);
        graphic->SetActive(_selected);
    }
}

void SelectMenuButton::Animate(bool selected, Callback onComplete) {
    if (std::exchange(_selected, selected) == selected)
        return;
    _tweener.Kill();
    _tweener = Tweens::Sequence(this).Append(Tweens::Tint(_buttonBase, BaseColor(selected), changeTime));
    if (_iconTransform) {
        _tweener.Join(Tweens::AnchorMoveY(_iconTransform, IconHeight(selected), changeTime)
                          .SetEase(selected ? Ease::OutBack : Ease::InBack));
    }
    for (const auto& graphic : _selectedGraphics) {
        // A graphic coming in must be active and transparent before its fade. One going out stays
        // active until ShowState turns it off at the end.
        if (selected) {
            graphic->SetAlpha(0);
            graphic->SetActive(true);
        }
        _tweener.Join(Tweens::Fade(graphic, selected ? 1 : 0, changeTime));
    }
    // The final look is set before the callback, which may deactivate this button or swap it for
    // another.
    _tweener.OnComplete(this, [this, onComplete] {
        ShowState();
        if (onComplete)
            onComplete();
    });
}

}
