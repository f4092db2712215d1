/*
 * Runs the countdown and an endless rocking while the icon is enabled. OnEnable starts both, and
 * OnDisable kills both and sets the resting pose, from which the next OnEnable starts to rock.
 */
#include "game/screens/special_event/missions/EventMissionsIcon.h"

#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "game/screens/special_event/Countdown.h"
#include "game/state/special_event/SpecialEventModule.h"

namespace com::Ostavel::Mirefold {

void EventMissionsIcon::Describe(Type<EventMissionsIcon>& type) {
    type.Extends<Behaviour>()
        .Field("iconBase", &EventMissionsIcon::_iconBase)
        .Field("iconBook", &EventMissionsIcon::_iconBook)
        .Field("timeLeftText", &EventMissionsIcon::_timeLeftText)
        .Field("specialEventModule", &EventMissionsIcon::_specialEventModule);
}

void EventMissionsIcon::OnEnable() {
    _countdown = ShowCountdown(
        *_timeLeftText, [this] { return _specialEventModule->Controller().TimeToEnd(); },
        "SpecialEvent/MissionsButton_TimeLeft");
    _tween = Tweens::Sequence(this)
                 .Append(Tweens::Rotate(_iconBase, 6, 1).SetEase(Ease::InOutSine))
                 .Join(Tweens::AnchorMoveX(_iconBook, 45, 1).SetEase(Ease::InOutSine))
                 .SetLoops(Tween::Endless, LoopType::Yoyo);
}

void EventMissionsIcon::OnDisable() {
    _countdown.Kill();
    _tween.Kill();
    // The nodes may already be gone when the icon is disabled, for instance as its scene is torn
    // down.
    if (!_iconBase || !_iconBook)
        return;
    // From here the base swings between -6 and 6; left at 3, it would next swing only between 3
    // and 6.
    _iconBase->SetRotation(-6);
    _iconBook->SetRotation(-1);
    _iconBook->SetAnchoredX(35);
}

}
