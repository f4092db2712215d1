/*
 * Slides a message up from its resting place, holds it, then slides it back and deactivates the
 * node. _isVisible covers the whole trip, the way down included.
 */
#include "kit/screens/Warning.h"

#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"

namespace com::Ostavel {
namespace {

constexpr float moveTime = 0.15f;
constexpr double stayTime = 1.2;

}

void Warning::Describe(Type<Warning>& type) {
    type.Extends<Behaviour>()
        .Field("warningText", &Warning::_warningText)
        .Field("upAnimation", &Warning::_upAnimation)
        .Action("Show", static_cast<void (Warning::*)()>(&Warning::Show));
}

void Warning::Show() {
    if (std::exchange(_isVisible, true))
        return;
    SetActive(true);
    // Read only while at rest, which the guard above ensures. A resting y of -100 and a rise of
    // 180 give 80.
    _restingY = GetNode().AnchoredPosition().y;
    Tweens::AnchorMoveY(this, _restingY + _upAnimation, moveTime);
    // Counted from the start of the rise, so about 1.05 of the 1.2 seconds are spent at the top.
    Routines::After(this, stayTime, [this] { Hide(); });
}

void Warning::Show(std::string_view text) {
    _warningText->SetText(text);
    Show();
}

void Warning::Hide() {
    if (!_isVisible)
        return;
    // An early Hide must also cancel the pending timed one.
    Routines::KillAll(this);
    Tweens::Kill(&GetNode());
    Tweens::AnchorMoveY(this, _restingY, moveTime).OnComplete(this, [this] {
        SetActive(false);
        _isVisible = false;
    });
}

}
