/*
 * Shows a currency through a copy of its value, so that a gain can appear along with its effect.
 * Init takes the copy, and later gains are handed to Add. The late update rebuilds the string and
 * raises the change event only when the copy differs from what was last shown.
 */
#include "game/shell/currency/CurrencyView.h"

#include "engine/render/Camera.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "game/shell/effects/CurrencyExplossionEffect.h"

namespace com::Ostavel::Mirefold {

void CurrencyView::Describe(Type<CurrencyView>& type) {
    type.Extends<Behaviour>()
        .Field("currency", &CurrencyView::_currency)
        .Optional("explossionEffectPool", &CurrencyView::_explossionEffectPool);
}

void CurrencyView::Init() {
    _frameCurrencyValue = _currency->Value();
    ShowCopy(false);
    // The check lets Init run again without adding the view twice.
    if (!LateUpdateManager::Contains(this))
        LateUpdateManager::Instance()->Add(this);
}

void CurrencyView::CurrencyExplossion(double amount, Vector2 worldPosition) {
    // The currency ignores such an amount, and a copy that took it would refuse every purchase from then on.
    if (std::isnan(amount))
        return;
    // With a pool, the amount is added by the effect's callback and not at once.
    if (_explossionEffectPool)
        _explossionEffectPool->Activate(amount, Camera::Main(), worldPosition,
                                        WhileAlive(this, [this, amount] { Add(amount); }));
    else
        Add(amount);
}

std::string CurrencyView::FormatCurrency(const CurrencyController& currency, double value, bool showDecimals) {
    return fmt::format(R"(<sprite name="{}">{})", currency.Key(),
                       BigNumbersHelper::FormatWithSuffix(value, showDecimals));
}

std::string CurrencyView::FormatCurrencyWithTint(const CurrencyController& currency, double value, bool showDecimals) {
    return fmt::format(R"(<sprite name="{}" tint="1">{})", currency.Key(),
                       BigNumbersHelper::FormatWithSuffix(value, showDecimals));
}

void CurrencyView::OnLateUpdate() {
    if (_frameCurrencyValue != _currencyValue)
        ShowCopy(_currency->Model().ShowDecimals());
}

void CurrencyView::ShowCopy(bool showDecimals) {
    // The value and string are set before the event, because listeners such as CurrencyText read
    // the string while it is raised.
    _currencyValue = _frameCurrencyValue;
    _currencyString = BigNumbersHelper::FormatWithSuffix(_currencyValue, showDecimals);
    OnCurrencyChange.Raise();
}

}
