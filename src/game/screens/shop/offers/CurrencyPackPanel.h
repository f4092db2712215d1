/*
 * Declares a shop tile for one currency pack, which needs its screen and pack from Setup before
 * Purchase can run.
 */
#pragma once

#include "game/screens/shop/ShopScreen.h"

namespace com::Ostavel {
class Image;
class Text;
}

namespace com::Ostavel::Mirefold {

class PurchaseButton;

/// The tile of a pack of hard currency that is sold for money.
class CurrencyPackPanel : public Behaviour {
public:
    static void Describe(Type<CurrencyPackPanel>& type);

    void Setup(ShopScreen& screen, CurrencyPack& currencyPack);
    void Purchase();

    // Static, so one subscription hears the presses of all tiles. Raised before the payment
    // starts.
    static inline Event<CurrencyPack&> OnInteract;

private:
    struct Sale;

    Handle<PurchaseButton> _purchaseButton;
    Handle<Image> _iconImage;
    Handle<Text> _infoText;
    Handle<Node> _tagPanel;
    Handle<Text> _tagText;

    Handle<ShopScreen> _screen;
    CurrencyPack* _currencyPack = nullptr;
};

}
