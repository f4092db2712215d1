#pragma once

#include "game/screens/market/recipes/ImprovesScreen.h"

namespace com::Ostavel::Mirefold {

class AdView;
class CurrencyView;
class GeneratorsView;

/// The recipes' page of the menu. Open or not, it keeps track of which recipes the counter covers.
class ImprovesView : public MenuPageOf<ImprovesScreen> {
public:
    ImprovesView() : MenuPageOf(EScreen::GeneralImprovements) {}
    static void Describe(Type<ImprovesView>& type);

    /// Whether recipes may be bought at all. The figures below stand still while they may not.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    Event<> OnEnableChange;

    // What the counter covers.
    /// The first recipe.
    bool CanPurchase() const { return _canPurchase; }
    void SetCanPurchase(bool canPurchase);
    /// The last recipe that it covers by itself; -1 when it does not cover the first.
    int LastAffordableImproveGlobalIndex() const { return _lastAffordableImproveGlobalIndex; }
    /// The highest that was affordable at a closing of the list. Those above it are marked as new.
    int NewImproveGlobalIndex() const { return _newImproveGlobalIndex; }
    /// The first recipe's cost when none is affordable.
    double PurchaseAllImprovesCost() const { return _purchaseAllImprovesCost; }
    Event<> OnCanPurchaseChange;
    Event<> OnLastAffordableImproveChange;
    Event<> OnPurchaseAllImprovesCostChange;

    // For the list and its rows.
    GeneralImprovementsModule& ImproveGeneratorsModule() const { return *_improveGeneratorsModule; }
    CurrencyView& PurchaseCurrencyView() const;
    std::string FormatCost(double cost) const;
    /// Refuses a purchase as the tower's floors do.
    void WarnNotEnoughCurrency(double missing) const;
    GeneratorsView& GetGeneratorsView() const;
    AdView& GetAdView() const;

private:
    void Start() override;
    void HideStart() override;
    void SetImproveAllValues();

    GeneralImprovementsModule* _improveGeneratorsModule = nullptr;
    Handle<GeneratorsView> _generatorsView;
    Handle<AdView> _adView;

    bool _enabled = true;
    bool _canPurchase = false;
    int _newImproveGlobalIndex = -1;
    int _lastAffordableImproveGlobalIndex = -1;
    double _purchaseAllImprovesCost = 0;
};

}
