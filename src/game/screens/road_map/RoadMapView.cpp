#include "game/screens/road_map/RoadMapView.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/core/modules/When.h"
#include "framework/core/numbers/BigNumbersHelper.h"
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
    if (!HasStepsLeft())
        return;
    LoadFreshScreen();
    Present();
}

void RoadMapView::Pay() {
    const RoadMapStep& step = CurrentStep();
    if (InAppPurchaseProduct* product = ProductOf(step.Type))
        Buy(*product);
    else if (step.Type == StepType::GEMS)
        PayGems(*step.Amount);
    else if (step.Type == StepType::FREE)
        TakeStep();
}

void RoadMapView::PayGems(int price) {
    CurrencyView& counter = *CurrencyView::Of(*_hardCurrency);
    if (!counter.CanSpend(price)) {
        _noHardCurrencyView->Show(price - counter.CurrencyValue());
        return;
    }
    _hardCurrency->Substract(price);
    counter.Substract(price);
    OnCurrencyExpended.Raise(_hardCurrency->Model(), price, Source());
    TakeStep();
}

void RoadMapView::Buy(InAppPurchaseProduct& product) {
    product.Purchase(WhileAlive(this, [this](const InAppPurchaseResult& result) {
        if (result.IsComplete())
            TakeStep();
        else if (result.State() == EInAppPurchaseState::Deferred)
            _roadMapModule->SetWaitingDeferedPurchaseFor(_configIndex);
        else
            _inAppPurchaseResponseView->Show(result);
    }));
}

void RoadMapView::TakeStep() {
    if (!HasStepsLeft())
        return;
    const int index = CurrentPoint();
    const RoadMapStep& step = CurrentStep();
    std::vector<PaidMoney> money;
    std::vector<OpenedPack> packs;
    for (const RoadMapStepReward& reward : *step.Rewards) {
        if (reward.IsChest()) {
            for (int opened = 0; opened < reward.Total; ++opened)
                packs.push_back(_openCardsPacksView->GetCardsPacksModule().Open(PackOf(reward)));
            continue;
        }
        const PaidMoney& paid = money.emplace_back(MoneyOf(reward));
        paid.currency->Add(paid.amount);
        if (reward.Type == RewardType::GEMS)
            OnCurrencyRewarded.Raise(_hardCurrency->Model(), reward.Total, Source());
    }
    _hardCurrency->Context()->Persistence().Save();
    _roadMapModule->TakeStep();
    OnStepChanged.Raise(index, step.Type, HasStepsLeft() ? std::optional(CurrentStep().Type) : std::nullopt,
                        Look().key);
    _presenting = Routines::Run(this, ShowPrizes(std::move(money), std::move(packs)));
}

Routine RoadMapView::ShowPrizes(std::vector<PaidMoney> money, std::vector<OpenedPack> packs) {
    const Handle<RoadMapScreen> panel = IsVisible() ? static_cast<RoadMapScreen*>(&LoadScreen()) : nullptr;
    const Vector2 origin = panel ? panel->MarkTaken() : GetNode().Position();
    co_await Seconds(0.5);
    for (const PaidMoney& paid : money) {
        paid.FlyFrom(origin);
        co_await Seconds(1);
    }
    if (!packs.empty()) {
        _openCardsPacksView->Show(std::move(packs));
        co_await Raised(_openCardsPacksView->OnHide);
    }
    if (panel)
        panel->ChangeCurrentPoint();
}

void RoadMapView::DeferedPurchase(std::shared_ptr<IPurchase> purchase) {
    _latePurchases.push_back(std::move(purchase));
    if (!_granting.IsRunning())
        _granting = Routines::Run(this, GrantLatePurchases());
}

// One that does not sell the current step stays pending with the store.
Routine RoadMapView::GrantLatePurchases() {
    while (!_latePurchases.empty()) {
        co_await Until([this] { return CanTakeStep() && ViewManager::CurrentScreens().empty(); });
        const std::shared_ptr<IPurchase> purchase = _latePurchases.front();
        _latePurchases.pop_front();
        if (!SellsCurrentStep(*purchase))
            continue;
        ShowPanel();
        co_await Seconds(1);
        const InAppPurchaseResult result = purchase->Process();
        if (result.State() == EInAppPurchaseState::Error) {
            _inAppPurchasesModule->Controller().CompletePurchase(purchase);
            _inAppPurchaseResponseView->Show(result);
        } else if (result.IsComplete()) {
            _deferredInAppPurchaseCompletedView->Show(result);
            co_await Raised(_deferredInAppPurchaseCompletedView->OnHide);
            if (!SellsCurrentStep(*purchase))
                continue;
            TakeStep();
            _inAppPurchasesModule->Controller().CompletePurchase(purchase);
        }
    }
}

bool RoadMapView::SellsCurrentStep(const IPurchase& purchase) const {
    const InAppPurchaseProduct* product = HasStepsLeft() ? ProductOf(CurrentStep().Type) : nullptr;
    return product && product->FindProductData(purchase.ProductId());
}

InAppPurchaseProduct* RoadMapView::ProductOf(StepType type) const {
    return type < StepType::IAP_LOW ? nullptr
                                    : _products.at(static_cast<int>(type) - static_cast<int>(StepType::IAP_LOW));
}

CardsPack& RoadMapView::PackOf(const RoadMapStepReward& chest) const {
    return *_packs.at(static_cast<int>(chest.Type) - static_cast<int>(RewardType::WOOD_CHEST));
}

PaidMoney RoadMapView::MoneyOf(const RoadMapStepReward& reward) const {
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
    if (!FindRunningRoadMap())
        return;
    _roadMapModule->Init(_config->To);
    _iconImage->SetSprite(Look().icon);
    WatchEnd();
    Routines::Every(this, 0.1, [this] { WatchEnd(); });
}

bool RoadMapView::FindRunningRoadMap() {
    const auto choose = [this](int index) {
        _configIndex = index;
        _config = RoadMapConfig::Get(_remoteConfig->GetStringValue(_candidates[index].key));
        return _config.has_value();
    };
    const int count = static_cast<int>(_candidates.size());
    if (const int awaited = _roadMapModule->WaitingDeferedPurchaseFor(); awaited >= 0) {
        if (awaited < count && choose(awaited))
            return true;
        _roadMapModule->SetWaitingDeferedPurchaseFor(-1);
    }
    for (int index = 0; index < count; ++index) {
        if (choose(index) && _config->Enabled && _config->RemainingTime() > 0)
            return true;
    }
    _config.reset();
    return false;
}

void RoadMapView::WatchEnd() {
    const bool isOver = _config->RemainingTime() <= 0 && _roadMapModule->WaitingDeferedPurchaseFor() < 0;
    _icon->SetActive(!isOver && HasStepsLeft());
    _iconTimerText->SetText(TimeLeftText());
    if (isOver)
        HidePanel();
}

bool RoadMapView::HasStepsLeft() const {
    return _config && CurrentPoint() < _config->StepCount();
}

const RoadMapStep& RoadMapView::CurrentStep() const {
    return _config->List->at(CurrentPoint());
}

std::string RoadMapView::Source() const {
    return fmt::format("ROADMAP_{}", CurrentPoint() + 1);
}

}
