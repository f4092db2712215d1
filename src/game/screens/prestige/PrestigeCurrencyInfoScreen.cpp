/*
 * Builds one endless sequence in which a first coin hops into the market and a second hops out of
 * it to its own icon. OnEnable assembles it from two throws and two catches on the same sequence,
 * and OnDisable kills it.
 */
#include "game/screens/prestige/PrestigeCurrencyInfoScreen.h"

#include "engine/tween/Tweens.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float squashed = 0.8f;
constexpr float hopTime = 0.4f;

// The hop is joined to the thrower's spring back, so a throw lasts 0.2 + 0.4 = 0.6 s, and the coin
// is visible only during the hop.
void AppendThrow(const Sequence& story, const Handle<Node>& thrower, const Handle<Node>& coin, Vector2 to) {
    story.Append(Tweens::ScaleY(thrower, squashed, 0.2f))
        .AppendCallback([coin] {
            coin->SetRotation(0);
            coin->SetActive(true);
        })
        .Append(Tweens::ScaleY(thrower, 1, 0.1f).SetEase(Ease::OutBack))
        .Join(Tweens::AnchorJump(coin, to, 140, 1, hopTime).SetEase(Ease::Flash))
        .Join(Tweens::Rotate(coin, -120, hopTime))
        .AppendCallback([coin] { coin->SetActive(false); });
}

void AppendCatch(const Sequence& story, const Handle<Node>& catcher) {
    story.Append(Tweens::ScaleY(catcher, squashed, 0.1f))
        .Append(Tweens::ScaleY(catcher, 1, 0.15f).SetEase(Ease::OutBack));
}

}

void PrestigeCurrencyInfoAnimation::Describe(Type<PrestigeCurrencyInfoAnimation>& type) {
    using Animation = PrestigeCurrencyInfoAnimation;
    type.Extends<Behaviour>()
        .Field("softCurrencyIcon", &Animation::_softCurrencyIcon)
        .Field("franchiseIcon", &Animation::_franchiseIcon)
        .Field("prestigeCurrencyIcon", &Animation::_prestigeCurrencyIcon)
        .Field("softCurrency", &Animation::_softCurrency)
        .Field("prestigeCurrency", &Animation::_prestigeCurrency);
}

// One round takes 0.5 + 0.6 + 0.25 + 0.1 + 0.6 + 0.25 = 2.3 s, the opening pause included.
void PrestigeCurrencyInfoAnimation::OnEnable() {
    _tween = Tweens::Sequence(this).AppendInterval(0.5f);
    AppendThrow(_tween, _softCurrencyIcon, _softCurrency, {-82, 212});
    AppendCatch(_tween, _franchiseIcon);
    _tween.AppendInterval(0.1f);
    // Takes the coin's own height as the target, so it lands level with where it started.
    AppendThrow(_tween, _franchiseIcon, _prestigeCurrency, {300, _prestigeCurrency->AnchoredPosition().y});
    AppendCatch(_tween, _prestigeCurrencyIcon);
    _tween.SetLoops(Tween::Endless);
}

}
