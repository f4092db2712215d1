/*
 * Offers a player who is short of hard currency a store product that covers the gap, with some
 * generator income as a bonus. The view opens the screen only for a positive shortfall; Setup then
 * turns that shortfall into a deal and hands the button two callbacks bound to a Sale. Pressing
 * the button starts the payment, which ends in one of two ways: End pays the goods at once, or the
 * reward built by Defer is paid when the store delivers later. Since the Sale is copied into the
 * callbacks, neither way depends on the screen still being there.
 */
#include "game/screens/purchases/NoHardCurrencyScreen.h"

#include "engine/text/Text.h"
#include "framework/core/rules/rewards/MultipleRewards.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/services/purchases/InAppPurchaseProduct.h"
#include "game/screens/purchases/PurchaseButton.h"
#include "game/shell/currency/EconomyView.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/shop/NotEnoughCurrencyFactory.h"
#include "kit/text/TimeFormatHelper.h"

namespace com::Ostavel::Mirefold {

/// All that is needed to finish a purchase, which may end after the popup has been closed.
struct NoHardCurrencyScreen::Sale {
    Handle<NoHardCurrencyScreen> screen;
    // Used without a null check in End and Defer, so the controller, like the generators below,
    // has to outlive any payment still in progress.
    CurrencyController* hardCurrency;
    double amount;
    GeneratorsModule* generators;
    float timeJump;

    // Worked out at each call and not stored. Setup asks for it to write the text and Defer to
    // fill the late reward, while End takes the figure that TimeJump returns.
    double Bonus() const { return generators->Controller().GetTimeJumpPower(timeJump); }

    // On failure the goods stay unpaid and the button that Purchase switched off comes back on;
    // the player has already been told by InAppPurchaseView. On success the balance changes first,
    // then the counters, then the save, and the screen goes last.
    void End(bool success) const {
        if (!success) {
            if (screen)
                screen->_purchaseButton->SetEnabled(true);
            return;
        }
        hardCurrency->Add(amount);
        Count(*hardCurrency, amount);
        // TimeJump runs the jump and returns the income, which goes to the counter only; no Add
        // follows here as it does for the hard currency.
        Count(*generators->CollectCurrency(), generators->Controller().TimeJump(timeJump));
        // In the change that records the delivery, which the store hears of only once it is on the disk.
        hardCurrency->Context()->Persistence().Save();
        // Hiding comes after both Count calls, because their bursts start from the button and need
        // the screen to be visible.
        if (screen)
            screen->Hide();
    }

    /// The bonus is fixed now, not at delivery.
    DeferredPurchase Defer(InAppPurchaseProduct& product) const {
        // Both parts are plain currency amounts. A time jump in place of the second would be
        // worked out only when the reward is paid.
        return product.GetDeferredPurchase(std::make_shared<MultipleRewards>(std::vector<std::shared_ptr<IReward>>{
            std::make_shared<CurrencyReward>(hardCurrency, amount),
            std::make_shared<CurrencyReward>(generators->CollectCurrency(), Bonus())}));
    }

    // Moves only the displayed number. The amount flies from the button while the screen is
    // visible, goes straight to the counter when it isn't, and is dropped when the currency has no
    // counter.
    void Count(const CurrencyController& currency, double paid) const {
        const auto counter = CurrencyView::Of(currency);
        if (counter && screen && screen->IsVisible())
            counter->CurrencyExplossion(paid, screen->_purchaseButton->GetNode().Position());
        else if (counter)
            counter->Add(paid);
    }
};

void NoHardCurrencyScreen::Describe(Type<NoHardCurrencyScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("notEnoughCurrencyFactory", &NoHardCurrencyScreen::_notEnoughCurrencyFactory)
        .Field("purchaseButton", &NoHardCurrencyScreen::_purchaseButton)
        .Field("titleText", &NoHardCurrencyScreen::_titleText)
        .Field("noHardCurrencyText", &NoHardCurrencyScreen::_noHardCurrencyText)
        .Field("marketPictures", &NoHardCurrencyScreen::_marketPictures)
        .Field("eventPictures", &NoHardCurrencyScreen::_eventPictures)
        .Field("timeJump", &NoHardCurrencyScreen::_timeJump)
        .Action("Purchase", &NoHardCurrencyScreen::Purchase);
}

void NoHardCurrencyScreen::Setup(double hardCurrencyNeeded) {
    const CurrencyDeal deal = _notEnoughCurrencyFactory->GetNotEnoughCurrencyDeal(hardCurrencyNeeded);
    CurrencyController& hard = Context().GetEconomyView().HardCurrencyView().Currency();
    // The Handle made from this may be empty by the time the store answers, which is why the Sale
    // tests it before each use.
    const Sale sale{this, &hard, deal.currencyAmmount, &Context().GetGeneratorsModule(), static_cast<float>(_timeJump)};
    const CurrencyController& soft = *sale.generators->CollectCurrency();

    const bool isEvent = GameStateManager::IsSpecialEvent();
    // Both lists are set each time, so a screen set up before for the other case keeps none of its
    // pictures.
    for (const auto& picture : _marketPictures)
        picture->SetActive(!isEvent);
    for (const auto& picture : _eventPictures)
        picture->SetActive(isEvent);
    _titleText->SetText(
        Localization::Translate(isEvent ? "SpecialEvent/NoHardCurrency_Deal_Title" : "NoHardCurrency_Deal_Title",
                                hard.Model().CurrencyColorString()));
    _noHardCurrencyText->SetText(Localization::Translate(
        "NoHardCurrency_Deal_Info", hard.Model().CurrencyColorString(), CurrencyView::FormatCurrency(hard, sale.amount),
        soft.Model().CurrencyColorString(), TimeFormatHelper::FormatAsTime(sale.timeJump),
        CurrencyView::FormatCurrency(soft, sale.Bonus())));

    // Each bind_front keeps its own copy of the Sale, so the local one may end with Setup.
    _purchaseButton->Setup(Context().GetInAppPurchaseView(), *deal.iapProduct, std::bind_front(&Sale::End, sale),
                           std::bind_front(&Sale::Defer, sale));
    // End leaves the button disabled after a successful sale, so the next offer has to enable it.
    _purchaseButton->SetEnabled(true);
}

void NoHardCurrencyScreen::Purchase() {
    // Disabled before the call, not after: a payment that fails at once runs End inside Purchase,
    // and disabling afterwards would leave the button dead.
    _purchaseButton->SetEnabled(false);
    _purchaseButton->Purchase();
}

void NoHardCurrencyView::Describe(Type<NoHardCurrencyView>& type) {
    type.Extends<ScreenView>()
        .Field("generatorsModule", &NoHardCurrencyView::_generatorsModule)
        .FromScene("economyView", &NoHardCurrencyView::_economyView)
        .FromScene("inAppPurchaseView", &NoHardCurrencyView::_inAppPurchaseView)
        .Action("Show", &NoHardCurrencyView::Show);
}

// A need of 0 or less, say -20, opens nothing, so a caller must check the result before using it.
NoHardCurrencyScreen* NoHardCurrencyView::Show(double hardCurrencyNeeded) {
    return hardCurrencyNeeded > 0 ? &ViewOf::Show(hardCurrencyNeeded) : nullptr;
}

EconomyView& NoHardCurrencyView::GetEconomyView() const {
    return *_economyView;
}

InAppPurchaseView& NoHardCurrencyView::GetInAppPurchaseView() const {
    return *_inAppPurchaseView;
}

}
