/*
 * Answers a tap on a toy with a flash, a burst of sparks and a short hit pose. A subclass's Play
 * puts its pose up, starts its own movement unless that is still running, and passes the base's
 * Flash a callback that takes the pose down. Rapid taps therefore restart the flash but not the
 * movement.
 */
#include "game/screens/tap_events/EventTapEffect.h"

#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiParticles.h"

namespace com::Ostavel::Mirefold {

void EventTapEffect::Describe(Type<EventTapEffect>& type) {
    type.Extends<Behaviour>().Field("sparks", &EventTapEffect::_sparks);
}

void EventTapEffect::Flash(Image& flash, Callback onEnd) {
    constexpr float flashTime = 0.2f;
    flash.SetColor(Color::White());
    flash.GetNode().SetScale(0.5f);
    // Killing the running flash also drops its callback, so the pose that Play has just put up is
    // not taken down early by the tap before.
    _flashTweener.Kill();
    _flashTweener = Tweens::Sequence(this)
                        .Append(Tweens::Scale(flash, 1, flashTime))
                        .Join(Tweens::Fade(&flash, 0, flashTime).SetEase(Ease::InFlash))
                        .OnComplete(this, std::move(onEnd));
    _sparks->Play();
}

void BoxingBagTapEffect::Describe(Type<BoxingBagTapEffect>& type) {
    type.Extends<EventTapEffect>()
        .Field("bag", &BoxingBagTapEffect::_bag)
        .Field("tapBagContainer", &BoxingBagTapEffect::_tapBagContainer)
        .Field("tapBagEffect", &BoxingBagTapEffect::_tapBagEffect)
        .Field("punchEffect", &BoxingBagTapEffect::_punchEffect);
}

void BoxingBagTapEffect::Play(Vector2 position) {
    // A tap at x = -1.5 gives a turn of 0, while x = 0 or more gives 180.
    _tapBagContainer->SetTurn(position.x < 0 ? 0 : 180);
    ShowHitPose(true);
    if (!_bagPunchTweener.IsActive())
        _bagPunchTweener = Tweens::PunchRotation(this, _punchEffect, 0.1f, 1, 1);
    Flash(*_tapBagEffect, [this] { ShowHitPose(false); });
}

void BoxingBagTapEffect::ShowHitPose(bool hit) {
    _bag->SetActive(!hit);
    _tapBagContainer->SetActive(hit);
}

void MagicalDrumTapEffect::Describe(Type<MagicalDrumTapEffect>& type) {
    type.Extends<EventTapEffect>()
        .Field("drum", &MagicalDrumTapEffect::_drum)
        .Field("tapDrumContainer", &MagicalDrumTapEffect::_tapDrumContainer)
        .Field("tapDrumEffect", &MagicalDrumTapEffect::_tapDrumEffect);
}

void MagicalDrumTapEffect::Play(Vector2) {
    _tapDrumContainer->SetActive(true);
    if (!_drumTweener.IsActive()) {
        // The squash takes 0.025 + 0.075 = 0.1 seconds, so the drum is back in shape before the
        // 0.2 second flash ends and hides the lit container.
        _drumTweener = Tweens::Sequence(this)
                           .Append(Tweens::Scale(_drum, {1.2f, 0.7f}, 0.025f).SetEase(Ease::OutFlash))
                           .Append(Tweens::Scale(_drum, 1, 0.075f).SetEase(Ease::InQuad));
    }
    Flash(*_tapDrumEffect, [this] { _tapDrumContainer->SetActive(false); });
}

}
