/*
 * Draws the two faces of the piggy bank section and sells the cracking of the bank through its
 * purchase button. Setup stores the screen, draws everything once, then leaves the redrawing to
 * the controller's currency and crack events. SetLevelInfo draws what depends on the level and
 * ends in SetStateInfo, which draws what depends on the amount held. A purchase goes from Purchase
 * through the button to EndPurchase, which may run without the panel.
 */
#include "game/screens/shop/offers/PiggyBankPanel.h"

#include "engine/ui/Image.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/services/piggy_bank/PiggyBankModule.h"
#include "game/screens/purchases/PaidMoney.h"
#include "game/screens/purchases/PurchaseButton.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/CurrencyView.h"

namespace com::Ostavel::Mirefold {

void PiggyBankPanel::Describe(Type<PiggyBankPanel>& type) {
    type.Extends<MenuGroup>()
        .Field("piggyBankPanel", &PiggyBankPanel::_piggyBankPanel)
        .Field("avatarImage", &PiggyBankPanel::_avatarImage)
        .Field("baseRewardText", &PiggyBankPanel::_baseRewardText)
        .Field("rewardBonusText", &PiggyBankPanel::_rewardBonusText)
        .Field("totalRewardText", &PiggyBankPanel::_totalRewardText)
        .Field("infoPanel", &PiggyBankPanel::_infoPanel)
        .Field("nextLevelAvatarImage", &PiggyBankPanel::_nextLevelAvatarImage)
        .Field("nextLevelBonusText", &PiggyBankPanel::_nextLevelBonusText)
        .Field("purchaseInfoText", &PiggyBankPanel::_purchaseInfoText)
        .Field("purchaseButton", &PiggyBankPanel::_purchaseButton)
        .Action("Purchase", &PiggyBankPanel::Purchase)
        .Action("PurchaseWarning", &PiggyBankPanel::PurchaseWarning)
        .Action("ShowInfo", &PiggyBankPanel::ShowInfo)
        .Action("HideInfo", &PiggyBankPanel::HideInfo);
}

int PiggyBankPanel::BonusPercent(float multiplier) {
    // Rounds instead of cutting off, because floats fall just beside the wanted figure: 1.15 is
    // stored slightly below, the product lands just under 15, and a plain cast would give 14. A
    // multiplier of 1.125 gives 12.5 and so 12.
    return Saturate<int>(std::nearbyint((multiplier - 1) * 100));
}

void PiggyBankPanel::Setup(ShopScreen& screen) {
    // Must be set first, since BankModule() reaches the module through the screen.
    _screen = &screen;
    SetLevelInfo();
    BankModule().Controller().OnCurrencyChange.Subscribe(this, &PiggyBankPanel::SetStateInfo);
    BankModule().Controller().OnCrack.Subscribe(this, &PiggyBankPanel::SetLevelInfo);
}

void PiggyBankPanel::ForceLocalize() {
    const PiggyBankController& bank = BankModule().Controller();
    // The level's name is itself the format pattern, and the level number is its argument.
    TitleText().SetText(Format(bank.CurrentPiggyBankLevel().Name(), bank.CurrentLevelNumber()));
}

void PiggyBankPanel::Purchase() {
    if (!_screen || !_screen->AcceptPress())
        return;
    OnInteract.Raise();
    // Disabled before the purchase starts, so that the button is not live while one is under way.
    // A failed purchase enables it again in EndPurchase.
    _purchaseButton->SetEnabled(false);
    _purchaseButton->Purchase();
}

void PiggyBankPanel::PurchaseWarning() {
    GameAudioController::Instance()->PlayWarningSound();
}

void PiggyBankPanel::EndPurchase(Handle<PiggyBankPanel> panel, PiggyBankModule* module, bool success) {
    if (!success) {
        if (panel)
            panel->_purchaseButton->SetEnabled(true);
        return;
    }
    // The bank is cracked while this value is built, and what Crack returns is the amount to show.
    // The module is a parameter because BankModule() would need a living panel.
    const PaidMoney paid{&module->Settings().IncomeCurrency(), module->Controller().Crack()};
    // In the change that records the delivery, which the store hears of only once it is on the disk.
    paid.currency->Context()->Persistence().Save();
    // Without the panel there is no button position to fly from, so the amount goes straight to
    // the counter.
    panel ? paid.FlyFrom(panel->_purchaseButton->GetNode().Position()) : paid.AddToCounter();
}

void PiggyBankPanel::SetLevelInfo() {
    const PiggyBankController& bank = BankModule().Controller();
    ForceLocalize();
    _screen->RefreshTitle();
    _avatarImage->SetSprite(bank.CurrentPiggyBankLevel().Avatar());
    _rewardBonusText->SetText(Localization::Translate("PiggyBank_LevelBonus", BonusPercent(bank.CurrentMultiplier())));
    _nextLevelAvatarImage->SetSprite(bank.NextPiggyBankLevel().Avatar());
    _nextLevelBonusText->SetText(
        Localization::Translate("PiggyBank_NextLevelBonus", BonusPercent(bank.NextPiggyBankLevelRewardMultiplier())));
    // The callback binds a handle and not a bare pointer, so EndPurchase can tell whether the
    // panel still exists.
    _purchaseButton->Setup(_screen->Context().GetInAppPurchaseView(), BankModule().Settings().IapProduct(),
                           std::bind_front(&EndPurchase, Handle<PiggyBankPanel>(this), &BankModule()), {});
    SetStateInfo();
}

void PiggyBankPanel::SetStateInfo() {
    const PiggyBankController& bank = BankModule().Controller();
    const CurrencyController& currency = BankModule().Settings().IncomeCurrency();
    _baseRewardText->SetText(CurrencyView::FormatCurrencyWithTint(currency, bank.CurrencyValue()));
    _totalRewardText->SetText(CurrencyView::FormatCurrencyWithTint(currency, bank.CurrencyReward()));
    _purchaseInfoText->SetText(
        Localization::Translate("PiggyBank_PurchaseInfo", BigNumbersHelper::FormatWithSuffix(bank.CurrencyReward())));
    // Comes after the button's setup when called from SetLevelInfo, so the bank's state decides
    // whether it can be pressed.
    _purchaseButton->SetEnabled(bank.CanCrack());
}

void PiggyBankPanel::TurnTo(bool info) {
    GameAudioController::Instance()->PlaySwitchSound();
    _piggyBankPanel->SetActive(!info);
    _infoPanel->SetActive(info);
}

}
