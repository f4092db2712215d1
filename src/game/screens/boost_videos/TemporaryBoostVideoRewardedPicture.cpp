/*
 * Animates the flask and its bolts. PlayAnimation builds one endless sequence that squashes, hops
 * and lands the picture and then calls ShowLightnings, whose routine activates the bolts one after
 * another. Activation is what starts a bolt, through OnEnable, and it deactivates itself at the
 * end, ready for the next round. StopAnimation, which also runs on disable, ends both loop and
 * routine and restores the resting pose.
 */
#include "game/screens/boost_videos/TemporaryBoostVideoRewardedPicture.h"

#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace com::Ostavel::Mirefold {
namespace {

using Flask = TemporaryBoostVideoRewardedPicture;

constexpr float restingHeight = 10;

}

void Lightning::Describe(Type<Lightning>& type) {
    type.Extends<Behaviour>().Field("ligthning", &Lightning::_ligthning).Field("translate", &Lightning::_translate);
}

void Lightning::Animate() {
    Node& bolt = _ligthning->GetNode();
    // Start values are set on every run, since the last one left the bolt raised and faded, or
    // part-way if it was disabled early.
    bolt.SetAnchoredPosition({0, 0});
    bolt.SetScale(0);
    _ligthning->SetAlpha(0);
    _tween.Kill();
    _tween = Tweens::Sequence(this)
                 .Insert(0, Tweens::AnchorMoveY(bolt, _translate, 0.4f).SetEase(Ease::Linear))
                 .Insert(0, Tweens::Scale(bolt, 1, 0.4f))
                 .Insert(0, Tweens::Fade(_ligthning, 1, 0.06f))
                 .Insert(0.3f, Tweens::Fade(_ligthning, 0, 0.1f))
                 .OnComplete(this, [this] { SetActive(false); });
}

void TemporaryBoostVideoRewardedPicture::Describe(Type<Flask>& type) {
    type.Extends<Behaviour>().Field("mainPicture", &Flask::_mainPicture).Field("lightnings", &Flask::_lightnings);
}

void TemporaryBoostVideoRewardedPicture::PlayAnimation() {
    // The screen calls this at every boost refresh, and a hop under way must not start over.
    if (_loop.IsActive())
        return;
    const auto squash = [this](Vector2 scale, float seconds) {
        return Tweens::Scale(_mainPicture, scale, seconds).SetEase(Ease::InOutSine);
    };
    // The hop rises from 0.25 to 0.4 and lands at 0.5, with the landing squash from 0.45 to 0.55.
    // The appended return to normal size ends at 0.65, the bolts start, and the 0.6 pause makes a
    // round of 1.25 seconds.
    _loop = Tweens::Sequence(this)
                .Insert(0.25f, Tweens::AnchorMoveY(_mainPicture, 130, 0.15f).SetEase(Ease::InOutQuad))
                .Insert(0.4f, Tweens::AnchorMoveY(_mainPicture, restingHeight, 0.1f).SetEase(Ease::InQuad))
                .Insert(0, squash({1.1f, 0.8f}, 0.1f))
                .Insert(0.1f, squash({0.95f, 1.1f}, 0.3f))
                .Insert(0.45f, squash({1.1f, 0.8f}, 0.1f))
                .Append(squash({1, 1}, 0.1f))
                .AppendCallback([this] { ShowLightnings(); })
                .AppendInterval(0.6f)
                .SetLoops(Tween::Endless);
}

void TemporaryBoostVideoRewardedPicture::StopAnimation() {
    if (!_loop.IsActive())
        return;
    _loop.Kill();
    // Otherwise the routine could still activate bolts after they are hidden below.
    _striking.Kill();
    _mainPicture->SetAnchoredPosition({0, restingHeight});
    _mainPicture->SetScale(1);
    for (Lightning* lightning : _lightnings)
        lightning->SetActive(false);
}

void TemporaryBoostVideoRewardedPicture::ShowLightnings() {
    _striking.Kill();
    _striking = Routines::Run(this, Strike());
}

Routine TemporaryBoostVideoRewardedPicture::Strike() {
    for (Lightning* lightning : _lightnings) {
        lightning->SetActive(true);
        co_await Seconds(0.05);
    }
}

}
