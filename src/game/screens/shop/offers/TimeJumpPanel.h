#pragma once

#include "game/screens/shop/ShopScreen.h"

namespace com::Ostavel {
class Button;
class Image;
class Text;
}

namespace com::Ostavel::Mirefold {

class ConfirmPurchaseView;
class NoHardCurrencyView;

/// The tile of a time jump, which is paid with hard currency once the player has seen what it will earn.
class TimeJumpPanel : public Behaviour {
public:
    static void Describe(Type<TimeJumpPanel>& type);

    void Setup(ShopScreen& screen, TimeJump& timeJump);
    void Purchase();

    static inline Event<TimeJump&> OnInteract;

private:
    void StoreView_OnEnableChange();
    void ConfirmPurchaseView_OnConfirm();

    Handle<Text> _titleText;
    Handle<Button> _purchaseButton;
    Handle<Text> _purchaseCostText;
    Handle<Image> _iconImage;
    Handle<ConfirmPurchaseView> _confirmPurchaseView;
    Handle<NoHardCurrencyView> _noHardCurrencyView;

    Handle<ShopScreen> _screen;
    TimeJump* _timeJump = nullptr;
};

}
