/*
 * Floats an amount upwards. The pool picks an effect and plays it, and the effect fits itself to
 * its text before running one sequence of move, fade and stretch. Disabling it clears the text and
 * makes it transparent, which is where the next fade-in has to start.
 */
#include "game/shell/effects/CurrencyTextEffect.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "kit/fitting/ScreenDeviceHelper.h"

namespace com::Ostavel::Mirefold {

void CurrencyTextEffect::Describe(Type<CurrencyTextEffect>& type) {
    type.Extends<Behaviour>()
        .Field("currencyText", &CurrencyTextEffect::_currencyText)
        .Field("traslation", &CurrencyTextEffect::_traslation)
        .Field("totalDuration", &CurrencyTextEffect::_totalDuration)
        .Field("fadeInTime", &CurrencyTextEffect::_fadeInTime)
        .Field("fadeOutTime", &CurrencyTextEffect::_fadeOutTime);
}

void CurrencyTextEffect::Play(std::string_view text, bool controlsScreenLimits, Callback onComplete) {
    _currencyText->SetText(text);
    // The size must be set before KeepOnScreen, which works out its limit from the width.
    GetNode().SetSize(_currencyText->PreferredSize() + TEXT_MARGIN);
    if (controlsScreenLimits)
        KeepOnScreen();

    // With the default times the text is opaque at 0.2 s, starts to fade at 1 - 0.4 = 0.6 s and is
    // gone at 1 s. The stretch peaks at 0.25 s and is over at 0.45 s.
    Tweens::Sequence(this)
        .Insert(0, Tweens::LocalMoveY(this, GetNode().LocalPosition().y + _traslation, _totalDuration))
        .Insert(0, Tweens::Fade(_currencyText, 1, _fadeInTime))
        .Insert(_totalDuration - _fadeOutTime, Tweens::Fade(_currencyText, 0, _fadeOutTime))
        .Insert(0, Tweens::ScaleX(_currencyText, 1.2f, 0.25f))
        .Insert(0.25f, Tweens::ScaleX(_currencyText, 1, 0.2f))
        .OnComplete(this, std::move(onComplete));
}

void CurrencyTextEffect::OnDisable() {
    _currencyText->SetText("");
    _currencyText->SetAlpha(0);
}

void CurrencyTextEffect::KeepOnScreen() {
    // The wider the text, the nearer to the middle it must stay. With a reach of 2, an x of 3
    // becomes 2, -3 becomes -2 and 1 is kept.
    const float reach = ScreenDeviceHelper::ScreenLimits().x - GetNode().Size().x / 1000;
    const auto [x, y] = GetNode().Position();
    GetNode().SetPosition({x > reach ? reach : std::max(x, -reach), y});
}

CurrencyTextEffect& CurrencyTextEffectPool::Activate(std::string_view text, NodeRef parent, Vector2 localPosition,
                                                     bool controlsScreenLimit,
                                                     std::function<void(CurrencyTextEffect&)> onComplete) {
    const Handle<CurrencyTextEffect> effect = PickFromPoolAndSetInWorld(parent, localPosition, false);
    effect->Play(text, controlsScreenLimit, WhileAlive(this, [this, effect, onComplete] {
                     ReturnToPool(effect);
                     if (onComplete)
                         onComplete(*effect);
                 }));
    return *effect;
}

}
