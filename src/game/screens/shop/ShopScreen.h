#pragma once

#include "game/shell/menu/MenuPage.h"

#include <map>

namespace com::Ostavel {
class GridLayout;
class MenuGroup;
class ScrollView;
class StickyTitle;
}

namespace com::Ostavel::HalcyraFramework {
class IConditionController;
}

namespace com::Ostavel::Mirefold {

class CardsPackPanel;
class CurrencyPack;
class DealPanel;
class PiggyBankPanel;
class ShopView;
class SpecialDiscountShopSkin;
class TimeJump;

/// The shop: one list of deals, chests, hard currency, the piggy bank and time jumps. It builds itself a tile a frame,
/// so that the menu opens without a hitch.
class ShopScreen : public MenuScreenOf<ShopView> {
public:
    static void Describe(Type<ShopScreen>& type);
    ~ShopScreen() override;

    // Scrolling to a section. A stored target is used when the building ends.
    void Setup(EShopGroup snapTo, Deal* deal);
    EShopGroup SnapToGroupOnShow() const { return _snapToGroupOnShow; }
    void SetSnapToGroupOnShow(EShopGroup group) { _snapToGroupOnShow = group; }
    void SnapTo(EShopGroup shopGroup, Deal* deal = nullptr);

    /// Null when there is no such tile.
    CardsPackPanel* GetCardPanel(size_t index) const;

    // For the tiles.
    /// Whether the player is looking at it: not while the menu slides away.
    bool IsOpen() const;
    /// The same, with a button's sound when it is.
    bool AcceptPress() const;
    /// Where a tile's coins start: under the finger, or else on the tile.
    Vector2 FingerPosition(const Node& tile) const;
    /// Forgets a tile that is about to destroy itself.
    void RemoveDeal(const DealPanel& dealPanel);
    /// For a section whose title has changed.
    void RefreshTitle();

    /// The free pack taken; a pack that the store sells is told by its delivery (`OnPurchaseDelivered`).
    static inline Event<CurrencyPack&> OnCurrencyPackPurchase;

private:
    void OnSetup() override;
    void OnShowStart() override;
    void OnHideStart() override { Routines::KillAll(this); }
    void FollowEnabled();

    // The sections, from the top.
    Routine DoSetup();
    /// When it is still locked, adds its tile once it unlocks.
    bool IsNoAdsDealUnlocked();
    Routine InitializeNoAds();
    Routine InitializeDeal();
    Routine AddDealPanel(Deal* deal, int index);
    void InitializeCardsPacks();
    Routine InitializeHardCurrencyPacks();
    Routine InitializeTimeJumps();

    /// Null for a section that is not there.
    const MenuGroup* GroupOf(EShopGroup shopGroup, Deal* deal) const;

    Handle<StickyTitle> _titlePanel;
    Handle<ScrollView> _shopScrollRect;
    Handle<MenuGroup> _cardsPacksGroup;
    std::vector<Handle<CardsPackPanel>> _cardsPackPanels;
    Handle<MenuGroup> _hardCurrencyPacksGroup;
    Handle<GridLayout> _hardCurrencyPacksContainer;
    Prefab _freeHardCurrencyPackPanelPrefab;
    Prefab _hardCurrencyPackPanelPrefab;
    Handle<PiggyBankPanel> _piggyBankGroup;
    Handle<MenuGroup> _timeJumpsGroup;
    Handle<GridLayout> _timeJumpsContainer;
    Prefab _timeJumpPanelPrefab;
    Handle<SpecialDiscountShopSkin> _specialDiscountShopSkin;

    std::map<Deal*, Handle<DealPanel>> _dealsPanels;
    std::shared_ptr<IConditionController> _unlockNoAdsConditionController;
    EShopGroup _snapToGroupOnShow = EShopGroup::None;
    Deal* _snapToDeal = nullptr;
};

}
