#pragma once

#include "game/shell/currency/CurrencyView.h"

namespace com::Ostavel::Mirefold {

/// Keeps the text on its node at one currency view's amount, while it is enabled.
class CurrencyText : public Behaviour {
public:
    static void Describe(Type<CurrencyText>& type);

    /// Changes over to another view.
    void Init(CurrencyView& view);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowAmount();

    Handle<CurrencyView> _currencyView;
};

}
