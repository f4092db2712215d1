#pragma once

#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel::Mirefold {

/// How the shop looks during the discount of the same name.
class SpecialDiscountsSkin final : public Asset {
public:
    static void Describe(Type<SpecialDiscountsSkin>& type) {
        type.Optional("shopIcon", &SpecialDiscountsSkin::_shopIcon)
            .Field("hasShopHeader", &SpecialDiscountsSkin::_hasShopHeader)
            .Field("shopBackgroundColor", &SpecialDiscountsSkin::_shopBackgroundColor)
            .Field("offLabel", &SpecialDiscountsSkin::_offLabel)
            .Field("useOffLabelOnShopIcon", &SpecialDiscountsSkin::_useOffLabelOnShopIcon)
            .Field("round", &SpecialDiscountsSkin::_round);
    }

    const std::string& Key() const { return AssetName(); }

    // The menu's tab. A skin that labels it needs an icon of its own, or the label outlasts the sale.
    bool HasShopIcon() const { return _shopIcon != nullptr; }
    Sprite* ShopIcon() const { return _shopIcon; }
    bool UseOffLabelOnShopIcon() const { return _useOffLabelOnShopIcon; }

    // The shop's page.
    bool HasShopHeader() const { return _hasShopHeader; }
    Prefab GetShopHeader() const { return Prefab::Named(Key() + "ShopBanner"); }
    bool HasShopBackgroundColor() const { return _shopBackgroundColor.has_value(); }
    Color ShopBackgroundColor() const { return _shopBackgroundColor.value(); }

    // Prices.
    Sprite* OffLabel() const { return _offLabel; }
    /// The step that percentages are rounded to.
    int Round() const { return _round; }

private:
    Sprite* _shopIcon = nullptr;
    bool _hasShopHeader = false;
    std::optional<Color> _shopBackgroundColor;
    Sprite* _offLabel = nullptr;
    bool _useOffLabelOnShopIcon = false;
    int _round = 5;
};

}
