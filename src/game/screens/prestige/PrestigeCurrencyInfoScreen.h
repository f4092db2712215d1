#pragma once

#include "engine/tween/Tween.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel::Mirefold {

class PrestigeCurrencyInfoView;

/// Explains where clients come from.
class PrestigeCurrencyInfoScreen : public ScreenOf<PrestigeCurrencyInfoView> {};

class PrestigeCurrencyInfoView : public ViewOf<PrestigeCurrencyInfoScreen> {
public:
    PrestigeCurrencyInfoView() : ViewOf({.camera = ViewOptions::Camera::Untouched, .onHideComesLast = true}) {}
};

/// The same in pictures, over and over: a coin hops into the market, and a client hops out.
class PrestigeCurrencyInfoAnimation : public Behaviour {
public:
    static void Describe(Type<PrestigeCurrencyInfoAnimation>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }

    Handle<Node> _softCurrencyIcon;
    Handle<Node> _franchiseIcon;
    Handle<Node> _prestigeCurrencyIcon;
    // The two that hop.
    Handle<Node> _softCurrency;
    Handle<Node> _prestigeCurrency;

    Sequence _tween;
};

}
