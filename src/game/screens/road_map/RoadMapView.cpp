/*
 * Chooses the road map that is running, keeps its icon and timer up to date, and takes its steps
 * in order. Pay handles free, gem and store steps, while ad steps call TakeStep directly. Every
 * path ends in StepGrant::Give, which hands out the prizes and advances the module, after which
 * ShowPrizes plays them and moves the screen's road along. Purchases the store delivers late wait
 * in a list until the step they sell is current. All of this relies on the config that Init finds.
 */
#include "game/screens/road_map/RoadMapView.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/core/modules/When.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/purchases/NoHardCurrencyScreen.h"
#include "game/screens/purchases/PurchaseResultScreens.h"
#include "game/screens/road_map/RoadMapScreen.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/videos/AdView.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include "game/state/road_map/RoadMapModule.h"
#include "platform/files/FileWriter.h"

namespace com::Ostavel::Mirefold {

using RewardType = RoadMapStepReward::RewardType;

void RoadMapView::Candidate::Describe(Type<Candidate>& type) {
    type.Field("key", &Candidate::key)
        .Field("title", &Candidate::title)
        .Field("logo", &Candidate::logo)
        .Field("icon", &Candidate::icon);
}

RoadMapView::RoadMapView() : ScreenView(typeid(RoadMapScreen), {.stacked = false}) {}

void RoadMapView::Describe(Type<RoadMapView>& type) {
    type.Extends<ScreenView>()
        .Field("unlockCondition", &RoadMapView::_unlockCondition)
        .Field("roadMapModule", &RoadMapView::_roadMapModule)
        .Field("generatorsModule", &RoadMapView::_generatorsModule)
        .Field("inAppPurchasesModule", &RoadMapView::_inAppPurchasesModule)
        .Field("hardCurrency", &RoadMapView::_hardCurrency)
        .Field("remoteConfig", &RoadMapView::_remoteConfig)
        .Field("candidates", &RoadMapView::_candidates)
        .Field("products", &RoadMapView::_products)
        .Field("packs", &RoadMapView::_packs)
        .Field("icon", &RoadMapView::_icon)
        .Field("iconImage", &RoadMapView::_iconImage)
        .Field("iconTimerText", &RoadMapView::_iconTimerText)
        .FromScene("openCardsPacksView", &RoadMapView::_openCardsPacksView)
        .FromScene("noHardCurrencyView", &RoadMapView::_noHardCurrencyView)
        .FromScene("adView", &RoadMapView::_adView)
        .FromScene("inAppPurchaseResponseView", &RoadMapView::_inAppPurchaseResponseView)
        .FromScene("deferredInAppPurchaseCompletedView", &RoadMapView::_deferredInAppPurchaseCompletedView)
        .Action("ShowPanel", &RoadMapView::ShowPanel)
        .Action("HidePanel", &RoadMapView::HidePanel);
}

std::string RoadMapView::TimeLeftText() const {
    return BigNumbersHelper::FormatAsTime(static_cast<float>(CurrentRoadMapConfig().RemainingTime()), true);
}

int RoadMapView::CurrentPoint() const {
    return _roadMapModule->Step();
}

void RoadMapView::ShowPanel() {
    // With no config or no steps left there is nothing to open.
    if (!HasStepsLeft())
        return;
    // A fresh screen is needed because its setup only adds points and reads the current step just
    // once.
    LoadFreshScreen();
    Present();
}

bool RoadMapView::Back() {
    if (!IsVisible())
        return false;
    LoadScreen().Back();
    // The press counts as handled even when the screen ignores it because its close button is off.
    return true;
}

/// The modules are assets and outlive the scene, so a purchase that ends elsewhere is still granted.
struct RoadMapView::StepGrant {
    // Shared, so the step can still be read when the view is gone. TakeStep also compares it with
    // the view's config to tell whether the grant belongs to the road map on show.
    std::shared_ptr<const RoadMapConfig> config;
    /// Of the document among the candidates, and of the step in it.
    int configIndex = 0;
    int index = 0;
    std::string key;
    RoadMapModule* roadMap = nullptr;
    CardsPacksModule* cardsPacks = nullptr;
    GeneratorsModule* generators = nullptr;
    CurrencyController* hardCurrency = nullptr;
    // In the order of the chest types, starting with WOOD_CHEST.
    std::array<CardsPack*, 4> packs{};

    const RoadMapStep& Step() const { return config->List->at(index); }
    // Counted from one: index 0 gives ROADMAP_1.
    std::string Source() const { return fmt::format("ROADMAP_{}", index + 1); }

    /// Grants every prize and saves it, and then the step when it is still the one to take. Returns whether it was.
    bool Give(std::vector<PaidMoney>& money, std::vector<OpenedPack>& opened) const {
        // The prizes and the step land together, so that a kill neither repeats a step nor loses one.
        SaveTransaction step;
        for (const RoadMapStepReward& reward : *Step().Rewards) {
            if (reward.IsChest()) {
                // The distance from WOOD_CHEST is the index, so WOOD_CHEST itself is 0. A type
                // beyond the four packs makes at() throw.
                CardsPack& pack = *packs.at(static_cast<int>(reward.Type) - static_cast<int>(RewardType::WOOD_CHEST));
                // The total is a number of packs: a chest prize of 3 opens three, and each is
                // listed for the show.
                for (int count = 0; count < reward.Total; ++count)
                    opened.push_back(cardsPacks->Open(pack));
                continue;
            }
            // A time jump is turned into money at the moment of the grant, from the generators as
            // they are then.
            const PaidMoney& paid = money.emplace_back(
                reward.Type == RewardType::GEMS
                    ? PaidMoney{hardCurrency, static_cast<double>(reward.Total)}
                    : PaidMoney{generators->CollectCurrency(),
                                generators->Controller().GetTimeJumpPower(static_cast<float>(reward.Total))});
            // The balance changes here. The counter on screen is left to the caller, which lets
            // the money fly or adds it directly.
            paid.currency->Add(paid.amount);
            if (reward.Type == RewardType::GEMS)
                OnCurrencyRewarded.Raise(hardCurrency->Model(), reward.Total, Source());
        }
        hardCurrency->Context()->Persistence().Save();
        FileWriter::Flush();
        // The step may have been taken by another payment since this grant was made. The prizes
        // are already given by then, but the road must not advance twice.
        if (roadMap->Step() != index)
            return false;
        roadMap->TakeStep();
        const int next = index + 1;
        // Raised once the module has advanced. After the last step there is no next type: with
        // five steps, index 4 gives next 5, which is not below 5, so nullopt is sent.
        OnStepChanged.Raise(index, Step().Type,
                            next < config->StepCount() ? std::optional(config->List->at(next).Type) : std::nullopt,
                            key);
        return true;
    }
};

void RoadMapView::Pay() {
    const RoadMapStep& step = CurrentStep();
    // The order of these cases matters. A store step with a product is sold, and one without falls
    // through to the store error. The comparison relies on the store types being the last ones in
    // the enum.
    if (InAppPurchaseProduct* product = ProductOf(step.Type))
        Buy(*product);
    else if (step.Type >= StepType::IAP_LOW)
        ShowStoreError({"", EInAppPurchaseState::Error, EInAppPurchaseError::ProductUnavailable});
    else if (step.Type == StepType::GEMS)
        PayGems(*step.Amount);
    else if (step.Type == StepType::FREE)
        TakeStep();
}

void RoadMapView::PayGems(int price) {
    CurrencyView& counter = *CurrencyView::Of(*_hardCurrency);
    if (!counter.CanSpend(price)) {
        // The shortfall is passed on: a price of 50 with 30 on the counter asks for 20.
        _noHardCurrencyView->Show(price - counter.CurrencyValue());
        return;
    }
    // The gems and the step they pay for land as one change, which what tells of the spend waits for.
    SaveTransaction paying;
    // The balance and the counter on screen are separate, so both must be lowered by the same
    // price.
    _hardCurrency->Substract(price);
    counter.Substract(price);
    // Raised before the step is taken, as Source reads the current step and would name the next
    // one afterwards.
    OnCurrencyExpended.Raise(_hardCurrency->Model(), price, Source());
    TakeStep();
}

void RoadMapView::Buy(InAppPurchaseProduct& product) {
    // The step that is sold now is the one granted, whenever the store answers and wherever the player is then.
    product.Purchase(
        [grant = GrantOfCurrentStep(), view = Handle<RoadMapView>(this)](const InAppPurchaseResult& result) {
            if (result.IsComplete()) {
                if (view) {
                    // With the view still there, the grant goes through TakeStep so that the
                    // prizes are shown.
                    view->TakeStep(grant);
                } else {
                    std::vector<PaidMoney> money;
                    std::vector<OpenedPack> opened;
                    // Without a view the prizes are granted directly. The money goes straight to
                    // the counters, and the packs are opened without their show.
                    grant.Give(money, opened);
                    for (const PaidMoney& paid : money)
                        paid.AddToCounter();
                }
            } else if (result.State() == EInAppPurchaseState::Deferred) {
                // The road map is remembered by its place among the candidates. FindRunningRoadMap
                // then prefers it, and WatchEnd keeps it open past its end.
                grant.roadMap->SetWaitingDeferedPurchaseFor(grant.configIndex);
            } else if (view) {
                view->ShowStoreError(result);
            }
        });
}

void RoadMapView::ShowStoreError(const InAppPurchaseResult& result) const {
    if (_inAppPurchaseResponseView)
        _inAppPurchaseResponseView->Show(result);
}

RoadMapView::StepGrant RoadMapView::GrantOfCurrentStep() const {
    // The values follow the order of StepGrant's fields, so a field added or moved there must be
    // matched here.
    return {_config,           _configIndex,   CurrentPoint(),
            Look().key,        _roadMapModule, &_openCardsPacksView->GetCardsPacksModule(),
            _generatorsModule, _hardCurrency,  _packs};
}

void RoadMapView::TakeStep() {
    // An ad or a store may answer late, when there is no step left to grant.
    if (HasStepsLeft())
        TakeStep(GrantOfCurrentStep());
}

void RoadMapView::TakeStep(const StepGrant& grant) {
    std::vector<PaidMoney> money;
    std::vector<OpenedPack> packs;
    // Give must stand first, as it does the granting. The config check after it only decides
    // whether there is something to show on this road.
    if (grant.Give(money, packs) && grant.config == _config) {
        _presenting = Routines::Run(this, ShowPrizes(std::move(money), std::move(packs)));
        return;
    }
    // A step that was taken meanwhile: its prizes are granted once more, since they were paid for twice.
    for (const PaidMoney& paid : money)
        paid.AddToCounter();
}

// The lists are taken by value, because the routine runs on long after its caller has returned.
Routine RoadMapView::ShowPrizes(std::vector<PaidMoney> money, std::vector<OpenedPack> packs) {
    const Handle<RoadMapScreen> panel = IsVisible() ? static_cast<RoadMapScreen*>(&LoadScreen()) : nullptr;
    // Prizes start from the taken point when the screen is open, and otherwise from the view's own
    // node. MarkTaken also turns the close button off, and ChangeCurrentPoint below turns it on
    // again.
    const Vector2 origin = panel ? panel->MarkTaken() : GetNode().Position();
    co_await Seconds(0.5);
    for (const PaidMoney& paid : money) {
        // One prize flies each second after the first half second, so with two of them the packs
        // open at 2.5 seconds.
        paid.FlyFrom(origin);
        co_await Seconds(1);
    }
    if (!packs.empty()) {
        _openCardsPacksView->Show(std::move(packs));
        // The road moves only when the packs' screen has been closed.
        co_await Raised(_openCardsPacksView->OnHide);
    }
    // The screen may have gone during the waits. The step is already taken, so a later opening
    // starts from the next one.
    if (panel)
        panel->ChangeCurrentPoint();
}

void RoadMapView::DeferedPurchase(std::shared_ptr<IPurchase> purchase) {
    // The same purchase object may be delivered more than once, and is queued once.
    if (std::ranges::count(_latePurchases, purchase))
        return;
    // Queued before the routine starts, since the routine ends at once on an empty list. A single
    // routine serves the whole list, and one that has ended is started again here.
    _latePurchases.push_back(std::move(purchase));
    if (!_granting.IsRunning())
        _granting = Routines::Run(this, GrantLatePurchases());
}

// One that does not sell the current step stays pending with the store, and is looked at again after each step.
Routine RoadMapView::GrantLatePurchases() {
    IInAppPurchasesProvider& store = _inAppPurchasesModule->Controller();
    const auto isPending = [&store](const std::shared_ptr<IPurchase>& purchase) {
        return std::ranges::count(store.PendingPurchases(), purchase) > 0;
    };
    const auto sellable = [this] {
        return std::ranges::find_if(_latePurchases,
                                    [this](const std::shared_ptr<IPurchase>& late) { return SellsCurrentStep(*late); });
    };
    while (true) {
        // Purchases that the store no longer holds as pending are dropped, so the routine can end.
        std::erase_if(_latePurchases, [&](const std::shared_ptr<IPurchase>& late) { return !isPending(late); });
        if (_latePurchases.empty())
            co_return;
        // Waits for three things at once: a step can be taken, no screen is open, and some
        // purchase in the list sells the current step.
        co_await Until([&] {
            return CanTakeStep() && ViewManager::CurrentScreens().empty() && sellable() != _latePurchases.end();
        });
        // Copied out before the erase, which would otherwise destroy the element being compared.
        const std::shared_ptr<IPurchase> purchase = *sellable();
        std::erase(_latePurchases, purchase);
        ShowPanel();
        co_await Seconds(1);
        // The store may have settled the purchase during that second. It is off the list already,
        // so it is simply passed over.
        if (!isPending(purchase))
            continue;
        const InAppPurchaseResult result = purchase->Process();
        if (result.State() == EInAppPurchaseState::Error) {
            // A failed purchase is completed with the store but grants nothing.
            store.CompletePurchase(purchase);
            ShowStoreError(result);
            co_await Raised(_inAppPurchaseResponseView->OnHide);
        } else if (result.IsComplete()) {
            _deferredInAppPurchaseCompletedView->Show(result);
            co_await Raised(_deferredInAppPurchaseCompletedView->OnHide);
            // The step may have changed while the message was open. The purchase then returns to
            // the list uncompleted and waits for another step that it sells.
            if (!SellsCurrentStep(*purchase) || !CanTakeStep()) {
                _latePurchases.push_back(purchase);
                continue;
            }
            // The step is taken from the store's completion callback, and it is the step current
            // at that moment.
            store.CompletePurchase(purchase, [this] { TakeStep(); });
        } else {
            // Still unpaid: it comes back when the store delivers it again.
        }
    }
}

bool RoadMapView::SellsCurrentStep(const IPurchase& purchase) const {
    const InAppPurchaseProduct* product = HasStepsLeft() ? ProductOf(CurrentStep().Type) : nullptr;
    // The match is by product and not by step, so a late purchase can pay for any current step
    // sold with the same product.
    return product && product->FindProductData(purchase.ProductId());
}

InAppPurchaseProduct* RoadMapView::ProductOf(StepType type) const {
    // Null for free, ad and gem steps. Store types are counted from IAP_LOW, so IAP_LOW is entry 0
    // and the next type entry 1. An entry may itself be null, which Pay reports as a store error.
    return type < StepType::IAP_LOW ? nullptr
                                    : _products.at(static_cast<int>(type) - static_cast<int>(StepType::IAP_LOW));
}

CardsPack& RoadMapView::PackOf(const RoadMapStepReward& chest) const {
    return *_packs.at(static_cast<int>(chest.Type) - static_cast<int>(RewardType::WOOD_CHEST));
}

PaidMoney RoadMapView::MoneyOf(const RoadMapStepReward& reward) const {
    // Whatever is not gems is treated as a time jump, so chests must be sorted out by the caller.
    if (reward.Type == RewardType::GEMS)
        return {_hardCurrency, static_cast<double>(reward.Total)};
    return {_generatorsModule->CollectCurrency(),
            _generatorsModule->Controller().GetTimeJumpPower(static_cast<float>(reward.Total))};
}

AdView& RoadMapView::GetAdView() const {
    return *_adView;
}

void RoadMapView::Start() {
    WhenModulesLoaded(this, [this] {
        _unlockConditionController = _unlockCondition ? _unlockCondition->GetController() : nullptr;
        // Starting the condition tells whether it is already met. If not, Init waits for its
        // completion, and without any condition it runs at once.
        if (!_unlockConditionController || _unlockConditionController->Start())
            Init();
        else
            _unlockConditionController->OnComplete.SubscribeOnce(this, &RoadMapView::Init);
    });
}

void RoadMapView::OnDestroy() {
    if (_unlockConditionController)
        _unlockConditionController->Dispose();
}

void RoadMapView::Init() {
    if (_unlockConditionController)
        _unlockConditionController->Dispose();
    // With no road map running, neither the icon's picture nor the watch on the end is set up.
    if (!FindRunningRoadMap())
        return;
    // The module is prepared before WatchEnd reads the current step from it.
    _roadMapModule->Init(_config->To);
    _iconImage->SetSprite(Look().icon);
    WatchEnd();
    Routines::Every(this, 0.1, [this] { WatchEnd(); });
}

bool RoadMapView::FindRunningRoadMap() {
    const auto choose = [this](int index) {
        // The index and the config are set together, since Look and the grants go by the index. A
        // document that cannot be read leaves the config null.
        _configIndex = index;
        auto config = RoadMapConfig::Get(_remoteConfig->GetStringValue(_candidates[index].key));
        _config = config ? std::make_shared<const RoadMapConfig>(std::move(*config)) : nullptr;
        return _config != nullptr;
    };
    const int count = static_cast<int>(_candidates.size());
    // A road map with a deferred purchase comes first, even if it is disabled or past its end, so
    // that the purchase still finds its step.
    if (const int awaited = _roadMapModule->WaitingDeferedPurchaseFor(); awaited >= 0) {
        if (awaited < count && choose(awaited))
            return true;
        // The remembered place is beyond the candidates or its document cannot be read, so it is
        // forgotten and the usual search follows.
        _roadMapModule->SetWaitingDeferedPurchaseFor(-1);
    }
    // The first candidate that is enabled and has time left wins, so their order is their
    // priority.
    for (int index = 0; index < count; ++index) {
        if (choose(index) && _config->Enabled && _config->RemainingTime() > 0)
            return true;
    }
    // The search leaves the last candidate it tried in place, so it must be cleared for
    // HasStepsLeft to say no.
    _config.reset();
    return false;
}

void RoadMapView::WatchEnd() {
    // Time alone does not end a road map that awaits a purchase. The awaited place may be 0, so
    // only a negative value means none.
    const bool isOver = _config->RemainingTime() <= 0 && _roadMapModule->WaitingDeferedPurchaseFor() < 0;
    // The icon also goes when all steps are taken, even with time left.
    _icon->SetActive(!isOver && HasStepsLeft());
    _iconTimerText->SetText(TimeLeftText());
    if (isOver)
        HidePanel();
}

bool RoadMapView::HasStepsLeft() const {
    // Steps count from zero: with five of them, 4 is the last to take and 5 means that the road is
    // done.
    return _config && CurrentPoint() < _config->StepCount();
}

const RoadMapStep& RoadMapView::CurrentStep() const {
    // Needs a config and a step left, as HasStepsLeft tells.
    return _config->List->at(CurrentPoint());
}

std::string RoadMapView::Source() const {
    // Names the step that is current at the time of the call, counted from one as in StepGrant.
    return fmt::format("ROADMAP_{}", CurrentPoint() + 1);
}

}
