/*
 * Declares the behaviour that follows the locator's skin changes and redraws an icon and its
 * label.
 */
#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

namespace com::Ostavel::Mirefold {

class SpecialDiscountSkinLocator;

/// Dresses the shop's tab for the running sale.
class SpecialDiscountsShopIcon : public Behaviour {
public:
    static void Describe(Type<SpecialDiscountsShopIcon>& type);

private:
    void Start() override;
    void SetShopIcon();

    Handle<SpecialDiscountSkinLocator> _skinLocator;
    Handle<Image> _shopIcon;
    Handle<Image> _offLabel;

    // The authored sprite, put back when the skin brings none.
    Sprite* _originalSprite = nullptr;
};

}
