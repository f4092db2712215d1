#pragma once

#include "game/screens/shop/ShopScreen.h"

namespace com::Ostavel::HalcyraFramework {
inline namespace Deals {
class DealsModule;
}
inline namespace PiggyBank {
class PiggyBankModule;
}
inline namespace TimerActionRewarded {
class TimerActionRewardedModule;
}
}

namespace com::Ostavel::Mirefold {

class CardsPacksModule;
class InAppPurchaseView;
class ShopModule;

/// The menu's shop tab, which also opens by itself for a link that contains "sales". Everyone else opens it with
/// `Menu().ShowStoreView(…)`.
class ShopView : public MenuPageOf<ShopScreen, IShopPage> {
public:
    ShopView() : MenuPageOf(EScreen::Shop) {}
    static void Describe(Type<ShopView>& type);

    // What is sold.
    ShopModule& GetShopModule() const { return *_shopModule; }
    CardsPacksModule& GetCardsPacksModule() const { return *_cardsPacksModule; }
    InAppPurchaseView& GetInAppPurchaseView() const;
    // Each is null in a shop that has no such offer.
    TimerActionRewardedModule* FreeHardCurrencyPackModule() const { return _freeHardCurrencyPackModule; }
    DealsModule* GetDealsModule() const { return _dealsModule; }
    Deal* NoAdsDeal() const { return _noAdsDeal; }
    PiggyBankModule* GetPiggyBankModule() const { return _piggyBankModule; }

    /// While off, the list does not scroll, no time jump is sold and links are ignored.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    Event<> OnEnableChange;
    /// Read when a screen builds its chests.
    bool CardsPacksEnabled() const { return _cardsPacksEnabled; }
    void SetCardsPacksEnabled(bool enabled) { _cardsPacksEnabled = enabled; }

    // For the menu.
    void ShowPageAt(EShopGroup snapTo, Deal* deal) override { Show(snapTo, deal); }
    void SnapTo(EShopGroup snapTo, Deal* deal) override { Screen().SnapTo(snapTo, deal); }

private:
    void Start() override;
    void FollowLink(const std::string& url);

    ShopModule* _shopModule = nullptr;
    TimerActionRewardedModule* _freeHardCurrencyPackModule = nullptr;
    CardsPacksModule* _cardsPacksModule = nullptr;
    DealsModule* _dealsModule = nullptr;
    Deal* _noAdsDeal = nullptr;
    PiggyBankModule* _piggyBankModule = nullptr;
    Handle<InAppPurchaseView> _inAppPurchaseView;

    bool _enabled = true;
    bool _cardsPacksEnabled = true;
};

}
