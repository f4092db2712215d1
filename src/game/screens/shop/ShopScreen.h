#pragma once

#include "game/shell/menu/MenuPage.h"

namespace com::Ostavel::Mirefold {

class CardsPackPanel;
class CurrencyPack;
class ShopView;
class TimeJump;

/// The shop: a list of deals, chests, hard currency, the piggy bank and time jumps.
class ShopScreen : public MenuScreenOf<ShopView> {
public:
    /// Where to scroll once the sections are built.
    void Setup(EShopGroup snapTo, Deal* deal) { _snapToGroupOnShow = snapTo, _snapToDeal = deal; }
    EShopGroup SnapToGroupOnShow() const { return _snapToGroupOnShow; }
    void SetSnapToGroupOnShow(EShopGroup group) { _snapToGroupOnShow = group; }
    void SnapTo(EShopGroup shopGroup, Deal* deal = nullptr) { Setup(shopGroup, deal); }

    static inline Event<TimeJump&> OnTimeJumpPurchase;
    static inline Event<CurrencyPack&> OnCurrencyPackPurchase;

private:
    EShopGroup _snapToGroupOnShow = EShopGroup::None;
    Deal* _snapToDeal = nullptr;
};

}
