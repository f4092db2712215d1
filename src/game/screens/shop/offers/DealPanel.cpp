/*
 * Shows a deal's contents, value and remaining time, and carries its purchase through to the goods
 * on screen. Setup binds a Sale to the purchase button and fills the texts, which are filled again
 * when the language changes. A successful Sale::End ends the deal if it is still current, takes
 * the rewards and saves, then starts Present on an open screen or adds the money to the counters.
 * Present flies the parts one after another, waits while card packs are opened, then folds the
 * section and removes it.
 */
#include "game/screens/shop/offers/DealPanel.h"

#include "engine/tween/Tweens.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/core/rules/rewards/MultipleRewards.h"
#include "framework/production/boost/TemporaryBoostRules.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/production/generators/rules/TimeJumpReward.h"
#include "framework/services/deals/DealReward.h"
#include "framework/services/deals/DealsModule.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/purchases/PaidMoney.h"
#include "game/screens/purchases/PurchaseButton.h"
#include "game/screens/shop/ShopView.h"
#include "game/state/cards/CardRarity.h"
#include "game/state/cards/rules/CardsPackReward.h"
#include "game/state/shop/ShopModule.h"
#include "kit/text/TimeFormatHelper.h"

namespace com::Ostavel::Mirefold {
namespace {

// Seconds that the section stays after the last part, and then takes to fold: 1.5 in all.
constexpr float foldDelay = 1;
constexpr float foldTime = 0.5f;

// The deal's reward must be a MultipleRewards: the cast to a reference throws std::bad_cast on
// another type.
const MultipleRewards& ContentsOf(const Deal& deal) {
    return dynamic_cast<const MultipleRewards&>(*deal.Reward());
}

}

/// All that is needed to finish a purchase, which may end after the shop has been closed.
struct DealPanel::Sale {
    // May be gone when the result comes, so each use tests it first. The deal and the economy are
    // used untested and must still exist then.
    Handle<DealPanel> tile;
    Deal* deal;
    DealsModule* deals;
    EconomyModule* economy;

    void End(bool success) const {
        if (!success) {
            // A failed purchase can be tried again. After a success the button stays disabled, so
            // this section does not sell its deal twice.
            if (tile)
                tile->_purchaseButton->SetEnabled(true);
            return;
        }
        // The purchase may end after another deal has become current, and that one must go on.
        if (deals && deals->Controller().CurrentDeal() == deal)
            deals->Controller().EndCurrentDeal();
        // The same controller is taken and then shown, so what appears is what was given. The cast
        // is unchecked and rests on MultipleRewards making a MultipleRewardsController.
        const auto rewards = std::static_pointer_cast<MultipleRewardsController>(ContentsOf(*deal).GetController());
        rewards->Take();
        // In the change that records the delivery, which the store hears of only once it is on the disk, with the
        // chest's cards and the other features that were queued for the writer.
        economy->Persistence().Save();
        if (tile && tile->_screen->IsOpen()) {
            Routines::Run(tile, tile->Present(rewards));
        } else {
            // With no open screen to fly over, the parts go to the counters at once.
            for (const auto& part : rewards->RewardControllers())
                PaidMoney::Of(*part).AddToCounter();
        }
        OnPurchase.Raise(*deal);
    }

    DeferredPurchase Defer(InAppPurchaseProduct& product) const {
        return product.GetDeferredPurchase(std::make_shared<DealReward>(deals, deal));
    }
};

void DealPanel::RarityInfo::Describe(Type<RarityInfo>& type) {
    type.Field("rarity", &RarityInfo::rarity)
        .Field("cardQuantityText", &RarityInfo::cardQuantityText)
        .Field("cardRarityText", &RarityInfo::cardRarityText);
}

void DealPanel::RarityInfo::Set(int quantity) const {
    // An unset rarity leaves the line alone too. Otherwise a quantity of 3 reads x3 in that
    // rarity's style.
    if (quantity <= 0 || !rarity)
        return;
    cardQuantityText->SetText(Format("x{0}", quantity));
    cardQuantityText->SetStyle(rarity->TextMaterial());
    cardRarityText->SetText(rarity->Name());
}

void DealPanel::Describe(Type<DealPanel>& type) {
    type.Extends<MenuGroup>()
        .Field("dealPanel", &DealPanel::_dealPanel)
        .Field("purchaseButton", &DealPanel::_purchaseButton)
        .FromScene("openCardsPacksView", &DealPanel::_openCardsPacksView)
        .Field("rareInfo", &DealPanel::_rareInfo)
        .Field("epicInfo", &DealPanel::_epicInfo)
        .Field("legendaryInfo", &DealPanel::_legendaryInfo)
        .Optional("hardCurrencyText", &DealPanel::_hardCurrencyText)
        .Optional("timeBoostDescriptionText", &DealPanel::_timeBoostDescriptionText)
        .Optional("timeJumpDescriptionText", &DealPanel::_timeJumpDescriptionText)
        .Optional("timeInfoText", &DealPanel::_timeInfoText)
        .Optional("valuePanel", &DealPanel::_valuePanel)
        .Optional("valueText", &DealPanel::_valueText)
        .Action("Purchase", &DealPanel::Purchase);
}

void DealPanel::Setup(ShopScreen& screen, Deal& deal) {
    _screen = &screen;
    _deal = &deal;
    const ShopView& shop = screen.Context();
    const Sale sale{this, &deal, shop.GetDealsModule(),
                    shop.GetShopModule().GetGeneratorsModule().CollectCurrency()->Context()};
    _purchaseButton->Setup(shop.GetInAppPurchaseView(), deal.IapProduct(), std::bind_front(&Sale::End, sale),
                           std::bind_front(&Sale::Defer, sale));

    SetValueText();
    SetContentsTexts();
    Localization::OnLocalizeEvent.Subscribe(this, &DealPanel::SetValueText);
    Localization::OnLocalizeEvent.Subscribe(this, &DealPanel::SetContentsTexts);
    if (_timeInfoText) {
        // Added first, because the direct OnUpdate removes it again when no time is left. That
        // call also fills the line without waiting for the manager.
        UpdateManager::Instance()->Add(this);
        OnUpdate();
    }
}

void DealPanel::Purchase() {
    if (!_screen->AcceptPress())
        return;
    OnInteract.Raise(*_deal);
    _purchaseButton->SetEnabled(false);
    _purchaseButton->Purchase();
}

void DealPanel::OnUpdate() {
    const float timeLeft = _screen->Context().GetDealsModule()->Controller().CurrentDealEndTimeLeft();
    if (timeLeft > 0) {
        _timeInfoText->SetText(
            Localization::Translate("Deal_TimeInfo", BigNumbersHelper::FormatAsTime(timeLeft, true)));
    } else {
        _timeInfoText->SetTerm(Term("Deal_TimeInfo_End"));
        UpdateManager::Remove(this);
    }
}

void DealPanel::SetValueText() {
    if (!_valuePanel)
        return;
    _valuePanel->SetActive(_deal->Value() >= 2);
    _valueText->SetText(Localization::Translate("Deal_Value", _deal->Value() * 10));
}

void DealPanel::SetContentsTexts() {
    const MultipleRewards& contents = ContentsOf(*_deal);
    // A text is touched just when the deal holds that kind of reward. It is not tested here, so
    // the template must have it then.
    if (const auto* money = contents.Get<CurrencyReward>())
        _hardCurrencyText->SetText(BigNumbersHelper::FormatWithSuffix(money->CurrencyValue()));
    if (const auto* boost = contents.Get<TemporaryBoostReward>())
        _timeBoostDescriptionText->SetParameter("TIME", TimeFormatHelper::FormatAsTime(boost->Duration()));
    if (const auto* jump = contents.Get<TimeJumpReward>())
        _timeJumpDescriptionText->SetParameter("TIME", TimeFormatHelper::FormatAsTime(jump->GetTime()));
    if (const auto* packs = contents.Get<CardsPackReward>(); packs && !packs->CardPacks().empty()) {
        // The first pack alone is described, however many the reward holds.
        const CardsPack& pack = *packs->CardPacks().front();
        _rareInfo.Set(pack.AtLeastContainsRares());
        _epicInfo.Set(pack.AtLeastContainsEpics());
        _legendaryInfo.Set(pack.AtLeastContainsLegendaries());
    }
}

// The shared pointer is held by value, so the controllers outlive Sale::End and last across the
// waits.
Routine DealPanel::Present(std::shared_ptr<MultipleRewardsController> rewards) {
    // What has not flown yet goes straight to the counters should the tile go first, as a pause that draws a new deal
    // makes it do in the middle of a chest.
    struct Unshown {
        std::vector<PaidMoney> money;
        // Runs when the routine's frame goes, at its normal end or when it is dropped at a
        // co_await.
        ~Unshown() {
            for (const PaidMoney& paid : money)
                paid.AddToCounter();
        }
    } unshown;
    // The parts are all listed before the first one flies, in the controllers' order, so
    // money[index] belongs to the part at that index.
    for (const auto& part : rewards->RewardControllers())
        unshown.money.push_back(PaidMoney::Of(*part));

    for (size_t index = 0; index < rewards->RewardControllers().size(); ++index) {
        const auto& part = rewards->RewardControllers()[index];
        // Emptying the entry as it flies keeps the destructor from counting it twice, so an empty
        // PaidMoney must add nothing. With money, a chest and more money, losing the tile during
        // the chest leaves just the third entry to add.
        std::exchange(unshown.money[index], {}).FlyFrom(_purchaseButton->GetNode().Position());
        const auto* packs = dynamic_cast<CardsPackRewardController*>(part.get());
        if (packs && !packs->CardsPacksOpened().empty()) {
            _openCardsPacksView->Show(packs->CardsPacksOpened());
            co_await Raised(_openCardsPacksView->OnHide);
        }
    }
    co_await Seconds(foldDelay);
    co_await Tweens::ScaleY(_dealPanel, 0, foldTime).End();
    // The screen lets go of the section while it is still alive, before its node is destroyed.
    _screen->RemoveDeal(*this);
    GetNode().Destroy();
}

}
