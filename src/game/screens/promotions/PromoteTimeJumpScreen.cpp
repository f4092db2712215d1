/*
 * Sells a time jump for the price set on it. Setup remembers the jump and the multiplier and shows
 * either the plain takings or, for an offer, the struck-out plain amount beside the larger one.
 * Purchase uses the same two values, so it depends on Setup having run. It checks the price and
 * then whether the result can be saved, and only after that changes the game state and plays the
 * currency effects.
 */
#include "game/screens/promotions/PromoteTimeJumpScreen.h"

#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "framework/core/persistence/PersistenceManager.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/screens/promotions/OfferPulse.h"
#include "game/screens/purchases/NoHardCurrencyScreen.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/state/shop/ShopModule.h"
#include "kit/input/PointerInputController.h"

namespace com::Ostavel::Mirefold {

void PromoteTimeJumpScreen::Describe(Type<PromoteTimeJumpScreen>& type) {
    using Screen = PromoteTimeJumpScreen;
    type.Extends<ScreenBehaviour>()
        .Field("characterImage", &Screen::_characterImage)
        .Field("rewardImage", &Screen::_rewardImage)
        .Field("rewardText", &Screen::_rewardText)
        .Field("offerRewardBeforeText", &Screen::_offerRewardBeforeText)
        .Field("offerRewardText", &Screen::_offerRewardText)
        .Field("offerRewardValuePanel", &Screen::_offerRewardValuePanel)
        .Field("offerRewardValueText", &Screen::_offerRewardValueText)
        .Field("purchasePriceText", &Screen::_purchasePriceText)
        .Field("hideTrigger", &Screen::_hideTrigger)
        .Optional("offerCharacter", &Screen::_offerCharacter)
        .Action("Purchase", &Screen::Purchase);
}

void PromoteTimeJumpScreen::Setup(TimeJump& timeJump, bool offer, float offerMultiplier) {
    _timeJump = &timeJump;
    _offerMultiplier = offerMultiplier;
    GeneratorsModule& generators = Context().GetShopModule().GetGeneratorsModule();
    const CurrencyController& coins = *generators.CollectCurrency();
    // The offer multiplies this time rather than the coins: a jump of 3600 seconds at 2 is worked
    // out as one of 7200 seconds.
    const auto seconds = static_cast<float>(timeJump.Time());
    const double plain = generators.Controller().GetTimeJumpPower(seconds);

    _rewardImage->SetSprite(timeJump.Icon());
    // The multiplier is left out of the price, so an offer costs the same as the plain jump.
    _purchasePriceText->SetText(
        CurrencyView::FormatCurrencyWithTint(*timeJump.Price().Currency(), timeJump.Price().Ammount()));
    // The plain text and the offer's nodes exclude each other, and both sides are set on each call
    // so that nothing from an earlier showing remains.
    _rewardText->SetActive(!offer);
    _offerRewardBeforeText->SetActive(offer);
    _offerRewardText->SetActive(offer);
    _offerRewardValuePanel->SetActive(offer);
    // Stopped before the branch, because a plain promotion after an offer must not inherit the
    // endless pulse.
    _offerPulse.Kill();
    if (!offer) {
        _rewardText->SetText(CurrencyView::FormatCurrency(coins, plain));
        return;
    }
    _offerRewardBeforeText->SetText("<s>" + CurrencyView::FormatCurrencyWithTint(coins, plain) + "</s>");
    _offerRewardText->SetText(
        CurrencyView::FormatCurrency(coins, generators.Controller().GetTimeJumpPower(offerMultiplier * seconds)));
    // The badge that deals wear, which counts what comes on top of the plain amount in percent.
    _offerRewardValueText->SetText(Localization::Translate("Deal_Value", std::lround((offerMultiplier - 1) * 100)));
    _offerPulse = PulseOfferAmount(_offerRewardText);
    if (_offerCharacter)
        _characterImage->SetSprite(_offerCharacter);
}

void PromoteTimeJumpScreen::Purchase() {
    const CurrencyPrice& price = _timeJump->Price();
    // Too few gems leads to the other popup with just the shortfall: a price of 50 with 30 held
    // passes 20. This one stays open, so the player can press again afterwards.
    if (!price.CanPay()) {
        Context().GetNoHardCurrencyView().Show(price.Ammount() - price.Currency()->Value());
        return;
    }
    // The gems and the takings of the jump land together or the jump waits; the banner tells why.
    if (!PersistenceManagerBase::CanAllLand()) {
        GameAudioController::Instance()->PlayWarningSound();
        return;
    }
    ShopModule& shop = Context().GetShopModule();
    // The state changes first and returns what was really earned; the effects below only show that
    // amount and the price.
    const double earned = shop.Controller().PurchaseTimeJump(*_timeJump, _offerMultiplier);
    // The coins burst from where the player touched, which has to be converted from screen to
    // world coordinates.
    const Vector2 finger = Camera::Main()->ScreenToWorld(PointerInputController::Instance()->TouchPosition());
    CurrencyView::Of(*shop.GetGeneratorsModule().CollectCurrency())->CurrencyExplossion(earned, finger);
    CurrencyView::Of(*price.Currency())->Substract(price.Ammount());
    Hide();
}

void PromoteTimeJumpScreen::OnShowStart() {
    // Touches cannot dismiss the popup until its entrance has ended, when OnShowEnd turns the
    // trigger back on.
    _hideTrigger->SetComponentEnabled(false);
}

void PromoteTimeJumpScreen::OnShowEnd() {
    _hideTrigger->SetComponentEnabled(true);
}

void PromoteTimeJumpView::Describe(Type<PromoteTimeJumpView>& type) {
    type.Extends<ScreenView>()
        .Field("shopModule", &PromoteTimeJumpView::_shopModule)
        .FromScene("noHardCurrencyView", &PromoteTimeJumpView::_noHardCurrencyView);
}

NoHardCurrencyView& PromoteTimeJumpView::GetNoHardCurrencyView() const {
    return *_noHardCurrencyView;
}

}
