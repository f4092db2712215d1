/*
 * Copies a currency view's formatted amount into a text whenever that view reports a change.
 */
#include "game/shell/currency/CurrencyText.h"

#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"

namespace com::Ostavel::Mirefold {

void CurrencyText::Describe(Type<CurrencyText>& type) {
    type.Extends<Behaviour>().Optional("currencyView", &CurrencyText::_currencyView);
}

void CurrencyText::Init(CurrencyView& view) {
    // Leaves the old view before the pointer changes. On an inactive node the new one is picked up
    // by the next OnEnable.
    OnDisable();
    _currencyView = &view;
    if (IsActiveAndEnabled())
        OnEnable();
}

void CurrencyText::OnEnable() {
    if (!_currencyView)
        return;
    ShowAmount();
    _currencyView->OnCurrencyChange.Subscribe(this, &CurrencyText::ShowAmount);
}

void CurrencyText::OnDisable() {
    if (_currencyView)
        _currencyView->OnCurrencyChange.UnsubscribeAll(this);
}

void CurrencyText::ShowAmount() {
    Handle<Text>(GetNode().Get<Text>())->SetText(_currencyView->CurrencyString());
}

}
