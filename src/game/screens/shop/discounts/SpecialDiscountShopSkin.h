#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel {
class Image;
}

namespace com::Ostavel::Mirefold {

class SpecialDiscountSkinLocator;

/// Dresses the shop's page for the running sale, and again whenever the sale changes while the page lives.
class SpecialDiscountShopSkin : public Behaviour {
public:
    /// The list's top offset while a banner stands above it.
    static constexpr float SHOP_PANEL_DISCOUNT_POSITION_TOP = -514;

    static void Describe(Type<SpecialDiscountShopSkin>& type);

    void Setup();

private:
    void Dress();

    Handle<SpecialDiscountSkinLocator> _skinLocator;
    Handle<Node> _shopPanel;
    Handle<Node> _headerContainer;
    Handle<Image> _backgroundImage;
    /// As authored, for when no sale runs.
    float _plainTop = 0;
    Color _plainBackground;
};

}
