/*
 * Sweeps a band up across its node while launching small arrows from a reused pool. The arrows are
 * made on the first play, and an inactive one counts as free. The end of the sweep deactivates the
 * node, which also ends the launching.
 */
#include "game/screens/collection/cards/LevelUpEffect.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace com::Ostavel::Mirefold {

void LevelUpEffect::Describe(Type<LevelUpEffect>& type) {
    type.Extends<Behaviour>()
        .Field("pan", &LevelUpEffect::_pan)
        .Field("arrowPrefab", &LevelUpEffect::_arrowPrefab)
        .Field("panDuration", &LevelUpEffect::_panDuration)
        .Field("arrowUpDuration", &LevelUpEffect::_arrowUpDuration)
        .Field("arrowUpDistance", &LevelUpEffect::_arrowUpDistance)
        .Field("arrowGenerationDelay", &LevelUpEffect::_arrowGenerationDelay);
}

void LevelUpEffect::Play() {
    if (_arrows.empty())
        CreateArrows();
    // Otherwise the completion of an earlier sweep could switch the node off in the middle of this
    // one.
    Tweens::Kill(_pan);
    // Ends the launch routine of an earlier run, which is tied to deactivation, so that two never
    // launch side by side.
    SetActive(false);

    _pan->SetAnchoredPosition({0, -_pan->Size().y});
    SetActive(true);
    Tweens::AnchorMoveY(_pan, GetNode().Size().y, _panDuration).OnComplete(this, [this] { SetActive(false); });
    Routines::Every(this, _arrowGenerationDelay, [this] { LaunchArrow(); }).KillOn(GetNode().OnDeactivate);
}

void LevelUpEffect::CreateArrows() {
    // Enough for the arrows in flight at once, and one to spare: 1 s of flight at one launch per
    // 0.02 s gives 50 + 1 = 51.
    _arrows.resize(Saturate<int>(std::ceil(_arrowUpDuration / _arrowGenerationDelay)) + 1);
    for (auto& arrow : _arrows) {
        arrow = &_arrowPrefab.Instantiate<Image>(_pan);
        arrow->SetActive(false);
    }
}

void LevelUpEffect::LaunchArrow() {
    const auto idle = std::ranges::find_if(_arrows, [](const auto& arrow) { return !arrow->IsActiveSelf(); });
    if (idle == _arrows.end())
        return;
    Image& arrow = **idle;
    const Vector2 start{Random::Range(-300.0f, 300.0f), Random::Range(120.0f, 250.0f)};
    arrow.GetNode().SetAnchoredPosition(start);
    arrow.GetNode().SetScale(Random::Range(0.5f, 1.0f));
    // The last flight faded this arrow out, so its colour has to be restored.
    arrow.SetColor(Color::White());
    arrow.SetActive(true);
    Tweens::Fade(&arrow, 0, 0.2f).SetEase(Ease::InQuad);
    Tweens::AnchorMoveY(arrow, start.y + _arrowUpDistance, _arrowUpDuration).OnComplete(&arrow, [&arrow] {
        arrow.SetActive(false);
    });
}

}
