/*
 * Shows the free currency pack either as ready to take or with the time until it refills. The
 * timed reward's controller, reached through the screen, holds that state: Setup and each timer
 * refresh ask it whether the reward can be taken. Taking the reward starts the countdown, grants
 * the pack and flies the money, and the next refill ends the countdown.
 */
#include "game/screens/shop/offers/FreeCurrencyPackPanel.h"

#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/screens/purchases/PaidMoney.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/state/shop/ShopSettings.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float freeFontSize = 60;
constexpr float countdownFontSize = 40;

}

void FreeCurrencyPackPanel::Describe(Type<FreeCurrencyPackPanel>& type) {
    type.Extends<Behaviour>()
        .Field("takeRewardButton", &FreeCurrencyPackPanel::_takeRewardButton)
        .Field("takeRewardButtonText", &FreeCurrencyPackPanel::_takeRewardButtonText)
        .Field("iconImage", &FreeCurrencyPackPanel::_iconImage)
        .Field("infoText", &FreeCurrencyPackPanel::_infoText)
        .Field("shine", &FreeCurrencyPackPanel::_shine)
        .Field("notifyIcon", &FreeCurrencyPackPanel::_notifyIcon)
        .Action("TakeReward", &FreeCurrencyPackPanel::TakeReward);
}

void FreeCurrencyPackPanel::Setup(ShopScreen& screen, CurrencyPack& currencyPack) {
    _screen = &screen;
    _currencyPack = &currencyPack;
    _infoText->SetText(CurrencyView::FormatCurrencyWithTint(*currencyPack.Currency(), currencyPack.RewardValue()));
    _iconImage->SetSprite(currencyPack.Icon());

    // FreePack goes through _screen, so the screen has to be set before this.
    FreePack().OnTimerRefresh.Subscribe(this, &FreeCurrencyPackPanel::ShowFreeIfRefilled);
    ShowFreeIfRefilled();
    if (!FreePack().CanTakeReward()) {
        _takeRewardButtonText->SetFontSize(countdownFontSize);
        // Writes the time now instead of leaving the authored text until a tick.
        CheckTimeLeft();
        StartCountdown();
    }
}

void FreeCurrencyPackPanel::TakeReward() {
    if (!_screen->AcceptPress())
        return;
    _takeRewardButtonText->SetFontSize(freeFontSize);
    // The button is disabled before the reward is taken, so should the take raise OnTimerRefresh,
    // ShowFreeIfRefilled has the last word on it.
    StartCountdown();
    FreePack().TakeReward();
    PaidMoney{_currencyPack->Currency(), static_cast<double>(_currencyPack->RewardValue())}.FlyFrom(
        _screen->FingerPosition(GetNode()));
    ShopScreen::OnCurrencyPackPurchase.Raise(*_currencyPack);
}

TimerActionRewardedController& FreeCurrencyPackPanel::FreePack() const {
    return _screen->Context().FreeHardCurrencyPackModule()->Controller();
}

void FreeCurrencyPackPanel::ShowFreeIfRefilled() {
    // A refresh that leaves nothing to take changes nothing, and a running countdown goes on.
    if (!FreePack().CanTakeReward())
        return;
    // A tick left running would write the time over the free label.
    _timerCoroutine.Kill();
    SetTakeable(true);
    _takeRewardButtonText->SetText(Localization::Translate("Store_Free"));
}

void FreeCurrencyPackPanel::SetTakeable(bool takeable) {
    _takeRewardButton->SetEnabled(takeable);
    _notifyIcon->SetActive(takeable);
    takeable ? _shine->Play() : _shine->Stop();
}

void FreeCurrencyPackPanel::StartCountdown() {
    SetTakeable(false);
    // One routine at most: a countdown still running is stopped before its handle is overwritten.
    _timerCoroutine.Kill();
    _timerCoroutine = Routines::Every(this, 0.1, [this] { CheckTimeLeft(); });
}

void FreeCurrencyPackPanel::CheckTimeLeft() {
    // The difference is taken in double and then narrowed to float, so large clock values lose no
    // precision before the subtraction. A refresh at 100 gives 40 at time 60, and 0 at time 110.
    const auto timeLeft = static_cast<float>(std::max(0.0, FreePack().RefreshTime() - Time::Real()));
    _takeRewardButtonText->SetText(
        Localization::Translate("Store_TimeLeft", BigNumbersHelper::FormatAsTime(timeLeft, true)));
}

}
