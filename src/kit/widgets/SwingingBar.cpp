/*
 * Swings an arrow across nested panels and tracks the multiplier under it. Setup must come before
 * Init, because it gives the panels their values and puts the arrow where the swing begins.
 * CheckValue then runs on each tween update, and Stop returns what it last stored.
 */
#include "kit/widgets/SwingingBar.h"

#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"

namespace com::Ostavel {

void SwingingBarPanelValue::Describe(Type<SwingingBarPanelValue>& type) {
    type.Field("panel", &SwingingBarPanelValue::panel).Field("valueTexts", &SwingingBarPanelValue::valueTexts);
}

void SwingingBar::Describe(Type<SwingingBar>& type) {
    type.Extends<Behaviour>().Field("arrow", &SwingingBar::_arrow).Field("valuePanels", &SwingingBar::_valuePanels);
}

void SwingingBar::Setup(float maxValue, float interval) {
    for (float step = 0; SwingingBarPanelValue & panel : _valuePanels) {
        // A maximum of 5 and an interval of 1 give 5, 4, 3 and so on in list order.
        panel.value = maxValue - step++ * interval;
        for (const auto& text : panel.valueTexts)
            text->SetText(Format("x{0}", panel.value));
    }
    _arrow->SetAnchoredX(-Reach);
    CheckValue();
}

void SwingingBar::Init() {
    // Calling Init again replaces the swing and does not add a second one.
    _swingingTween.Kill();
    _swingingTween = Tweens::AnchorMoveX(_arrow, Reach, 0.5f)
                         .SetEase(Ease::InOutSine)
                         .SetLoops(Tween::Endless, LoopType::Yoyo)
                         .OnUpdate(this, &SwingingBar::CheckValue);
}

float SwingingBar::Stop() {
    _swingingTween.Kill();
    return _currentValue;
}

void SwingingBar::CheckValue() {
    const float x = _arrow->AnchoredPosition().x;
    // The first match wins, hence innermost first: with edges at 50 and 120, x = 30 takes the
    // inner panel and x = 80 the outer.
    const auto under =
        std::ranges::find_if(_valuePanels, [x](auto& panel) { return panel.xMin() < x && x < panel.xMax(); });
    // Stores the value and raises the event only if it differs; over no panel, or exactly on an
    // edge, the last value stays.
    if (under != _valuePanels.end() && std::exchange(_currentValue, under->value) != under->value)
        OnValueChange.Raise(_currentValue);
}

}
