#pragma once

#include "game/screens/purchases/InAppPurchaseView.h"

namespace com::Ostavel {
class Button;
class Image;
class Sprite;
class Text;
}

namespace com::Ostavel::Mirefold {

/// Whatever in the scene chooses the look of the running sale. Without one a label stays as authored, in steps of 5.
class IDiscountLook {
public:
    virtual ~IDiscountLook() = default;

    virtual Sprite* OffLabel() const = 0;
    /// The step that percentages are rounded to.
    virtual int Round() const = 0;
    /// Raised when another sale's look takes over.
    virtual Event<>& OnLookChange() = 0;
};

/// The price of one store product, or its sale price beside the full one. Its owner handles the press: it disables
/// the button, calls Purchase, and enables it again in the end callback.
class PurchaseButton : public Behaviour {
public:
    static void Describe(Type<PurchaseButton>& type);

    /// A ratio as a percentage in steps of `round`. Halfway between two steps it takes the even one.
    static int GetRoundedPercent(float discountRatio, int round);

    /// It shows, and sells, the sale price exactly while a discount covers the product, from now on. For the callbacks
    /// see InAppPurchaseView: they run even when this button and its screen are gone.
    void Setup(InAppPurchaseView& inAppPurchaseView, InAppPurchaseProduct& iapProduct,
               InAppPurchaseView::EndCallback purchaseEndCallback,
               GetDeferredPurchaseEventHandler getDeferredPurchaseCallback);
    void Purchase();

    bool Enabled() const;
    void SetEnabled(bool enabled);

private:
    void ShowDiscount();
    void WritePrices();

    Handle<Button> _button;
    Handle<Node> _mainPricePanel;
    Handle<Text> _mainPriceText;
    Handle<Node> _discountPricePanel;
    Handle<Text> _discountPriceText;
    Handle<Text> _discountPriceBeforeText;
    bool _useStrikethroughColor = false;
    Color _strikethroughColor;
    Handle<Image> _discountPriceOffLabel;
    /// Takes {OFF}.
    Handle<Text> _discountPriceOffLabelText;

    Handle<InAppPurchaseView> _inAppPurchasesView;
    InAppPurchaseProduct* _iapProduct = nullptr;
    InAppPurchaseView::EndCallback _purchaseEndCallback;
    GetDeferredPurchaseEventHandler _getDeferredPurchaseCallback;
    bool _isCoveredByDiscount = false;
    int _round = 5;
};

}
