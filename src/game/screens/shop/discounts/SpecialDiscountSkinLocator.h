#pragma once

#include "game/screens/purchases/PurchaseButton.h"
#include "game/screens/shop/discounts/SpecialDiscountsSkin.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {
class DiscountController;
}

namespace com::Ostavel::Mirefold {

/// Chooses the skin: that of the first running discount which is registered, or "Default" while only others run.
/// The end of such another is not noticed.
class SpecialDiscountSkinLocator : public Behaviour, public IDiscountLook {
public:
    static void Describe(Type<SpecialDiscountSkinLocator>& type);

    // Both are null while nothing is on sale.
    DiscountController* CurrentDiscount() const;
    SpecialDiscountsSkin* CurrentSpecialDiscountSkin() const { return _currentSpecialDiscountSkin; }
    Event<> OnSkinChange;
    /// The keys of the discounts that have a skin of their own.
    const std::vector<std::string>& RegisteredSkins() const { return _registeredSkins; }

    // For the price buttons.
    Sprite* OffLabel() const override { return SkinForPrices().OffLabel(); }
    int Round() const override { return SkinForPrices().Round(); }
    Event<>& OnLookChange() override { return OnSkinChange; }

private:
    void Start() override;
    void Init();
    void SetCurrentSpecialEventSkin();
    void SetCurrent(DiscountController* discount, SpecialDiscountsSkin* skin);
    const SpecialDiscountsSkin& SkinForPrices() const;

    std::vector<std::string> _registeredSkins;
    InAppPurchasesModule* _inAppPurchasesModule = nullptr;

    Handle<DiscountController> _currentDiscount;
    SpecialDiscountsSkin* _currentSpecialDiscountSkin = nullptr;
};

}
