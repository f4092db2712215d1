/*
 * Starts store purchases and pays out those that arrive without a waiting buyer. Init and the
 * store's event both feed CheckDeferredReward, which hands a purchase to the road map or puts it
 * in a queue. A single routine empties the queue, one purchase at a time, and waits for the open
 * popups to close before each. A payout is worked out first but runs only while the store
 * completes the purchase, so the reward and the completion belong together.
 */
#include "game/screens/purchases/InAppPurchaseView.h"

#include "engine/scene/Scenes.h"
#include "framework/core/log/Log.h"
#include "framework/core/modules/When.h"
#include "framework/core/rules/rewards/MultipleRewards.h"
#include "framework/core/scenes/ScenesManager.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/economy/rules/CurrencyReward.h"
#include "framework/services/piggy_bank/PiggyBankLevelReward.h"
#include "framework/services/piggy_bank/PiggyBankModule.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "game/screens/purchases/PurchaseResultScreens.h"
#include "game/screens/purchases/RewardScreen.h"
#include "game/shell/currency/EconomyView.h"

namespace com::Ostavel::Mirefold {
namespace {

using Mode = InAppPurchaseProduct::EDeferredPurchaseMode;

bool BelongsToRoadMap(const InAppPurchaseProduct& product) {
    // Only the key's letter is lowered, so the word searched for must itself be lower case; a key
    // such as "RoadMap_1" matches. Taking the letter as unsigned keeps negative values away from
    // std::tolower, for which they are undefined.
    const auto sameLetter = [](unsigned char letter, char lower) { return std::tolower(letter) == lower; };
    return product.DeferredPurchaseMode() == Mode::CreateOnReceive &&
           !std::ranges::search(product.Key(), std::string_view("roadmap"), sameLetter).empty();
}

}

void InAppPurchaseView::Describe(Type<InAppPurchaseView>& type) {
    type.Extends<Behaviour>()
        .Field("inAppPurchasesModule", &InAppPurchaseView::_inAppPurchasesModule)
        .Optional("piggyBankModule", &InAppPurchaseView::_piggyBankModule)
        .FromScene("economyView", &InAppPurchaseView::_economyView)
        .FromScene("inAppPurchaseResponseView", &InAppPurchaseView::_inAppPurchaseResponseView)
        .FromScene("deferredInAppPurchaseCompletedView", &InAppPurchaseView::_deferredInAppPurchaseCompletedView)
        .FromScene("rewardView", &InAppPurchaseView::_rewardView);
}

void InAppPurchaseView::Purchase(const ProductData& product, EndCallback iapEndCallback,
                                 GetDeferredPurchaseEventHandler getDeferredPurchaseCallback) {
    // The callback and the popup are captured by value, because the result may come after this
    // call has returned.
    const auto onEnd = [=, popup = _inAppPurchaseResponseView](const InAppPurchaseResult& result) {
        // The buyer hears first, whatever the result; the popup follows only when the purchase is
        // not complete.
        iapEndCallback(result.IsComplete());
        if (!result.IsComplete() && popup)
            popup->Show(result);
    };
    // Only the buyer knows what it gives, and a delivery after a kill or a late payment finds no buyer.
    InAppPurchaseProduct* bought = _inAppPurchasesModule->Settings().GetProductByProductId(product.Id());
    std::optional<DeferredPurchase> record;
    // The record is made before the purchase starts and travels with it, so PayoutOf can later
    // find the reward through the store.
    if (bought && bought->DeferredPurchaseMode() == Mode::CreateOnPurchase && getDeferredPurchaseCallback)
        record = getDeferredPurchaseCallback(*bought);
    product.Purchase(*_inAppPurchasesModule, onEnd, std::move(record));
}

void InAppPurchaseView::Start() {
    WhenInitialized(this, _inAppPurchasesModule, &InAppPurchaseView::Init);
}

void InAppPurchaseView::Init() {
    IInAppPurchasesProvider& store = _inAppPurchasesModule->Controller();
    // A copy, because the road map may complete a purchase on the spot.
    for (const auto& purchase : std::vector(store.PendingPurchases()))
        CheckDeferredReward(purchase);
    store.OnDeferredInAppPurchaseReceive.Subscribe(this, &InAppPurchaseView::CheckDeferredReward);
}

void InAppPurchaseView::CheckDeferredReward(const std::shared_ptr<IPurchase>& purchase) {
    // A purchase can come both from the pending list and from the event; _routed lets each through
    // once, and one that is no longer pending is ignored.
    if (std::ranges::count(_routed, purchase) || !IsPending(purchase))
        return;
    _routed.push_back(purchase);
    Log::Notice("Defered purchase {0}", purchase->ProductId());

    const InAppPurchaseProduct* product =
        _inAppPurchasesModule->Settings().GetProductByProductId(purchase->ProductId());
    if (product && BelongsToRoadMap(*product)) {
        // The road map completes its purchases itself. Without one in the scene, the purchase is
        // not completed here.
        if (auto* roadMap = Scenes::Find<IRoadMapPurchases>())
            roadMap->DeferedPurchase(purchase);
    } else if (product && PayoutOf(*purchase)) {
        _waiting.push_back(purchase);
        // A routine already running will reach the new entry in its own loop; a second one would
        // show popups over those of the first.
        if (!_paying.IsRunning())
            _paying = Routines::Run(this, PayWaitingPurchases());
    }
}

bool InAppPurchaseView::IsPending(const std::shared_ptr<IPurchase>& purchase) const {
    return std::ranges::count(_inAppPurchasesModule->Controller().PendingPurchases(), purchase) > 0;
}

InAppPurchaseView::Payout InAppPurchaseView::PayoutOf(const IPurchase& purchase) const {
    // Dereferenced without a check: callers must pass a purchase whose product is known, as
    // CheckDeferredReward makes sure before queueing.
    InAppPurchaseProduct& product = *_inAppPurchasesModule->Settings().GetProductByProductId(purchase.ProductId());
    const std::string& scene = ScenesManager::CurrentScene()->Key();
    if (product.DeferredPurchaseMode() == Mode::CreateOnReceive) {
        // Of the products whose reward is created on receipt, this view pays only the piggy bank,
        // and only in the game scene with its module set. An empty Payout means that the purchase
        // cannot be paid here and now.
        if (product.Key() != "PiggyBank" || scene != "GameScene" || !_piggyBankModule)
            return {};
        return [this] { return CrackPiggyBank(); };
    }
    // A configured product carries its own record; for the remaining mode the store supplies the
    // one made at purchase.
    const std::optional<DeferredPurchase> deferred =
        product.DeferredPurchaseMode() == Mode::Configure
            ? product.GetDeferredPurchase()
            : _inAppPurchasesModule->Controller().GetDeferredPurchase(product);
    if (!deferred || !deferred->Reward() || !deferred->CanBeTakenIn(scene))
        return {};
    // The reward is captured on its own, since the record around it ends with this call.
    return [reward = deferred->Reward()] {
        auto controller = reward->GetController();
        controller->Take();
        return controller;
    };
}

std::shared_ptr<IRewardController> InAppPurchaseView::CrackPiggyBank() const {
    PiggyBankController& bank = _piggyBankModule->Controller();
    const PiggyBankSettings& settings = _piggyBankModule->Settings();
    // Worked out before Crack runs below. With five levels, indexes 0 to 3 have a next level and 4
    // has none. The signed size makes an empty list give -1 instead of wrapping round.
    const bool hasNextLevel = bank.CurrentLevelIndex() < std::ssize(settings.Levels()) - 1;

    // These are only shown, never taken: the crack has paid.
    std::vector<std::shared_ptr<IReward>> parts{
        std::make_shared<CurrencyReward>(&settings.IncomeCurrency(), bank.Crack())};
    if (hasNextLevel)
        parts.push_back(std::make_shared<PiggyBankLevelReward>(*_piggyBankModule, bank.CurrentLevelIndex()));
    return std::make_shared<MultipleRewards>(std::move(parts))->GetController();
}

Routine InAppPurchaseView::PayWaitingPurchases() {
    const StackWait wait{.delay = 0.2};
    while (!_waiting.empty()) {
        co_await ViewManager::UntilStackIsEmpty(wait);
        // Copied, not referenced, because pop_front destroys the element while the purchase is
        // still needed.
        const std::shared_ptr<IPurchase> purchase = _waiting.front();
        _waiting.pop_front();
        // The wait for the popups can be long, and the purchase may have been completed elsewhere
        // meanwhile.
        if (IsPending(purchase))
            co_await ProcessDeferredPurchase(purchase);
    }
}

Routine InAppPurchaseView::ProcessDeferredPurchase(std::shared_ptr<IPurchase> purchase) {
    // Asked again now: an earlier purchase of the same product has used up the record that was first in line.
    const Payout payout = PayoutOf(*purchase);
    // Leaves before Process, so a purchase that cannot be paid now is left as it was.
    if (!payout)
        co_return;
    IInAppPurchasesProvider& store = _inAppPurchasesModule->Controller();
    const InAppPurchaseResult result = purchase->Process();
    if (result.State() == EInAppPurchaseState::Deferred) {
        Log::Error("Unexpected result: {0}", NameOf(result.State()));
    } else if (result.State() == EInAppPurchaseState::Error) {
        // A failed purchase is completed without a payout, so it does not stay pending.
        store.CompletePurchase(purchase);
        _inAppPurchaseResponseView->Show(result);
        co_await Raised(_inAppPurchaseResponseView->OnHide);
    } else {
        _deferredInAppPurchaseCompletedView->Show(result);
        // Waits for the player to close the message first; the reward is taken only afterwards.
        co_await Raised(_deferredInAppPurchaseCompletedView->OnHide);
        std::shared_ptr<IRewardController> reward;
        // The payout and the save run inside the completion. The callback holds locals by
        // reference and reward is read right after, so it has to run before CompletePurchase
        // returns or not at all; if it does not run, reward stays null.
        store.CompletePurchase(purchase, [&] {
            reward = payout();
            _economyView->GetEconomyModule().Persistence().Save();
        });
        if (reward) {
            _rewardView->Show(reward);
            co_await Raised(_rewardView->OnHide);
        } else {
            // Held with the store, since its delivery could not be saved.
            _inAppPurchaseResponseView->Show(
                InAppPurchaseResult(result.ProductId(), EInAppPurchaseState::Error, EInAppPurchaseError::Unsaved));
            co_await Raised(_inAppPurchaseResponseView->OnHide);
        }
    }
}

}
