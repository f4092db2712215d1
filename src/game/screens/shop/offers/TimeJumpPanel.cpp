/*
 * Shows one time jump with its price and icon, and sells it in two steps. Purchase opens the
 * shared confirmation with a forecast of the earnings, and ConfirmPurchaseView_OnConfirm checks
 * the price and the persistence before it buys. The panel listens to the confirmation only while
 * that is open for its own jump. Setup has to run first, as both steps use the screen and the jump
 * it stores.
 */
#include "game/screens/shop/offers/TimeJumpPanel.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/core/persistence/PersistenceManager.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/screens/purchases/NoHardCurrencyScreen.h"
#include "game/screens/purchases/PaidMoney.h"
#include "game/screens/shop/ConfirmPurchaseScreen.h"
#include "game/screens/shop/ShopView.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/state/shop/ShopModule.h"
#include "kit/buttons/Button.h"
#include "kit/text/TimeFormatHelper.h"

namespace com::Ostavel::Mirefold {

void TimeJumpPanel::Describe(Type<TimeJumpPanel>& type) {
    type.Extends<Behaviour>()
        .Field("titleText", &TimeJumpPanel::_titleText)
        .Field("purchaseButton", &TimeJumpPanel::_purchaseButton)
        .Field("purchaseCostText", &TimeJumpPanel::_purchaseCostText)
        .Field("iconImage", &TimeJumpPanel::_iconImage)
        .FromScene("confirmPurchaseView", &TimeJumpPanel::_confirmPurchaseView)
        .FromScene("noHardCurrencyView", &TimeJumpPanel::_noHardCurrencyView)
        .Action("Purchase", &TimeJumpPanel::Purchase);
}

void TimeJumpPanel::Setup(ShopScreen& screen, TimeJump& timeJump) {
    _screen = &screen;
    _timeJump = &timeJump;
    _titleText->SetText(
        Localization::Translate("TimeJump_Title", TimeFormatHelper::FormatAsTime(static_cast<float>(timeJump.Time()))));
    _purchaseCostText->SetText(
        CurrencyView::FormatCurrencyWithTint(*timeJump.Price().Currency(), timeJump.Price().Ammount()));
    _iconImage->SetSprite(timeJump.Icon());
    // Called once by hand, because the event reports only later changes.
    StoreView_OnEnableChange();
    screen.Context().OnEnableChange.Subscribe(this, &TimeJumpPanel::StoreView_OnEnableChange);
}

void TimeJumpPanel::Purchase() {
    if (!_screen->AcceptPress())
        return;
    OnInteract.Raise(*_timeJump);
    GeneratorsModule& generators = _screen->Context().GetShopModule().GetGeneratorsModule();
    // A forecast for the description only; the amount paid out is what PurchaseTimeJump returns on
    // confirmation.
    const std::string earnings = CurrencyView::FormatCurrencyWithTint(
        *generators.CollectCurrency(), generators.Controller().GetTimeJumpPower(static_cast<float>(_timeJump->Time())));
    _confirmPurchaseView->Show(
        Localization::Translate("Store_TimeJumps_PurchaseTitle", _timeJump->Name()), _timeJump->Icon(),
        Localization::Translate("Store_TimeJumps_PurchaseDescription", earnings), _purchaseCostText->GetText());
    _confirmPurchaseView->OnConfirm.Subscribe(this, &TimeJumpPanel::ConfirmPurchaseView_OnConfirm);
    // Covers cancelling as well as buying. If the subscription stayed, confirming a later offer in
    // the same view would buy this jump too, and opening this one twice would buy it twice.
    _confirmPurchaseView->OnHide.SubscribeOnce(this, [this] { _confirmPurchaseView->OnConfirm.UnsubscribeAll(this); });
}

void TimeJumpPanel::StoreView_OnEnableChange() {
    _purchaseButton->SetEnabled(_screen->Context().Enabled());
}

void TimeJumpPanel::ConfirmPurchaseView_OnConfirm() {
    CurrencyPrice& price = _timeJump->Price();
    // Read once before buying, so that the check for a shortage and the counter below work with
    // the same figure.
    const double cost = price.Ammount();
    if (!price.CanPay()) {
        // Shows what is missing: a cost of 100 with 30 in hand gives 70. The confirmation is not
        // hidden on this path.
        _noHardCurrencyView->Show(cost - price.Currency()->Value());
        return;
    }
    // The gems and the takings of the jump land together or the jump waits; the banner tells why.
    if (!PersistenceManagerBase::CanAllLand()) {
        GameAudioController::Instance()->PlayWarningSound();
        // Nothing has been paid yet and the confirmation is not hidden, so the player can confirm
        // again later.
        return;
    }
    ShopModule& shop = _screen->Context().GetShopModule();
    const double earned = shop.Controller().PurchaseTimeJump(*_timeJump);
    PaidMoney{shop.GetGeneratorsModule().CollectCurrency(), earned}.FlyFrom(_screen->FingerPosition(GetNode()));
    CurrencyView::Of(*price.Currency())->Substract(cost);
    // Hiding comes last and also ends this panel's subscription through OnHide.
    _confirmPurchaseView->Hide();
}

}
