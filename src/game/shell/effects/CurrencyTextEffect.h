#pragma once

#include "framework/core/pools/ObjectPool.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::Mirefold {

/// An amount that floats up from where it was earned and fades away.
class CurrencyTextEffect : public Behaviour {
public:
    static constexpr Vector2 TEXT_MARGIN{60, 0};

    static void Describe(Type<CurrencyTextEffect>& type);

    /// With `controlsScreenLimits` it is first pulled in from the sides of the screen.
    void Play(std::string_view text, bool controlsScreenLimits, Callback onComplete);

private:
    void OnDisable() override;
    void KeepOnScreen();

    Handle<Text> _currencyText;
    float _traslation = 120;
    float _totalDuration = 1;
    float _fadeInTime = 0.2f;
    float _fadeOutTime = 0.4f;
};

class CurrencyTextEffectPool : public UiObjectPool<CurrencyTextEffect> {
public:
    /// `parent` must lie on a canvas. The effect is back in the pool when `onComplete` is called.
    CurrencyTextEffect& Activate(std::string_view text, NodeRef parent, Vector2 localPosition, bool controlsScreenLimit,
                                 std::function<void(CurrencyTextEffect&)> onComplete = {});
};

}
