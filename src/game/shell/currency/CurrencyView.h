#pragma once

#include "framework/production/economy/CurrencyController.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

class CurrencyExplossionEffectPool;

/// The amount of one currency that the player is shown and may spend.
///
/// This copy never follows the currency by itself. Whoever pays or rewards also moves the copy, at once or when the
/// last coin of a burst lands.
class CurrencyView : public Behaviour, public ICurrencyView, public ILateUpdatable {
public:
    static void Describe(Type<CurrencyView>& type);

    /// The scene's counter of a currency. Following the handle throws when there is none.
    static Handle<CurrencyView> Of(const CurrencyController& currency) { return currency.Model().View<CurrencyView>(); }
    CurrencyController& Currency() const { return *_currency; }

    // For the economy view.
    void Setup() { _currency->Model().Setup(this); }
    /// Starts from the published balance.
    void Init();

    // Moving the copy.
    void Add(double amount) override { _frameCurrencyValue += amount; }
    void Substract(double amount) override { _frameCurrencyValue -= amount; }
    /// Flies coins to the counter, and adds the amount with the last of them even if the caller is gone by then.
    void CurrencyExplossion(double amount, Vector2 worldPosition) override;

    // Spending needs both the copy and the published balance.
    bool CanSpend(double amount) const override { return amount <= GetAvailableValue(); }
    double GetAvailableValue() const override { return std::min(_frameCurrencyValue, _currency->Value()); }

    // What is on show, which changes at most once a frame.
    double CurrencyValue() const { return _currencyValue; }
    const std::string& CurrencyString() const { return _currencyString; }
    std::string GetFormattedCurrencyWithColor() const { return _currency->Model().FormatWithColor(_currencyString); }
    Event<> OnCurrencyChange;

    // An amount behind its currency's icon, as rich text.
    static std::string FormatCurrency(const CurrencyController& currency, double value, bool showDecimals = false);
    /// The icon takes the text's colour.
    static std::string FormatCurrencyWithTint(const CurrencyController& currency, double value,
                                              bool showDecimals = false);

private:
    void OnLateUpdate() override;
    void ShowCopy(bool showDecimals);

    CurrencyController* _currency = nullptr;
    Handle<CurrencyExplossionEffectPool> _explossionEffectPool;

    double _frameCurrencyValue = 0;
    double _currencyValue = 0;
    std::string _currencyString;
};

}
