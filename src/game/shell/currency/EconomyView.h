#pragma once

#include "game/shell/currency/CurrencyView.h"

namespace com::Ostavel::Mirefold {

/// Owns the scene's counters. Each currency can find its own once the economy is initialized, and they take their
/// first amounts when the whole scene has loaded.
class EconomyView : public Behaviour {
public:
    static void Describe(Type<EconomyView>& type);

    EconomyModule& GetEconomyModule() const { return *_economyModule; }
    CurrencyView& SoftCurrencyView() const { return *_softCurrencyView; }
    CurrencyView& HardCurrencyView() const { return *_hardCurrencyView; }

    void SoftCurrencyExplossion(double amount, Vector2 world) { _softCurrencyView->CurrencyExplossion(amount, world); }
    void HardCurrencyExplossion(double amount, Vector2 world) { _hardCurrencyView->CurrencyExplossion(amount, world); }

private:
    void Start() override;
    void SetUpViews();
    void InitViews();

    EconomyModule* _economyModule = nullptr;
    Handle<CurrencyView> _softCurrencyView;
    Handle<CurrencyView> _hardCurrencyView;
    /// Every view on or below this node.
    std::vector<Handle<CurrencyView>> _currenciesViews;
};

}
