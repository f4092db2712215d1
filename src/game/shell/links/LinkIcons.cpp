/*
 * Loops a movement on an icon. The base class starts and stops the endless sequence, and each icon
 * adds one round of it in AppendRound.
 */
#include "game/shell/links/LinkIcons.h"

#include "engine/tween/Tweens.h"

namespace com::Ostavel::Mirefold {

void LinkIcon::PlayAnimation() {
    // A second start would record a position from the middle of a move as the resting one.
    if (_tween.IsActive())
        return;
    _restingPosition = GetNode().AnchoredPosition();
    _tween = Tweens::Sequence(this);
    AppendRound(_tween);
    _tween.SetLoops(Tween::Endless);
}

void LinkIcon::StopAnimation() {
    if (!_tween.IsActive())
        return;
    _tween.Kill();
    GetNode().SetAnchoredPosition(_restingPosition);
    GetNode().SetRotation(0);
    GetNode().SetScale(1);
}

void DailyMissionsIcon::AppendRound(const Sequence& round) {
    round.Append(Tweens::PunchRotation(this, 20, 1, 5, 1)).AppendInterval(2);
}

void SpinWheelIcon::AppendRound(const Sequence& round) {
    // 1080 degrees are three full turns, so each round ends at the angle where it began.
    round.Append(Tweens::RotateBeyond360(this, 1080, 3)).AppendInterval(2.4f);
}

void WatchAdsRewardedIcon::AppendRound(const Sequence& round) {
    constexpr Vector2 squashed{1.1f, 0.8f};
    const float y = GetNode().AnchoredPosition().y;
    // Starting from the scale that the round ends with lets the loop repeat without a jump.
    GetNode().SetScale(squashed);
    round.Append(Tweens::Scale(this, {0.95f, 1.1f}, 0.5f).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(this, squashed, 1.18f).SetEase(Ease::InOutSine))
        .Insert(0.4f, Tweens::AnchorMoveY(this, y + 32, 0.18f).SetEase(Ease::InOutQuad))
        .Insert(0.58f, Tweens::AnchorMoveY(this, y, 0.3f).SetEase(Ease::InOutQuad));
}

}
