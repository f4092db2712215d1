#pragma once

#include "engine/localization/Term.h"
#include "framework/core/remote/RemoteConfig.h"
#include "framework/core/rules/ICondition.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/screens/purchases/InAppPurchaseView.h"
#include "game/screens/purchases/PaidMoney.h"
#include "game/state/cards/packs/CardsPackController.h"
#include "game/state/road_map/RoadMapConfig.h"
#include "kit/screens/ViewOf.h"

#include <deque>

namespace com::Ostavel {
class Image;
class Text;
}

namespace com::Ostavel::Mirefold {

class AdView;
class CardsPack;
class NoHardCurrencyView;
class OpenCardsPacksView;
class RoadMapModule;
class RoadMapScreen;

/// Runs the road map: picks the running one, shows its link, takes payments and grants the steps.
///
/// A step's prizes are granted and saved the moment it is paid for; the panel only shows them.
class RoadMapView final : public ScreenView, public IRoadMapPurchases {
public:
    /// A remote document that may hold a road map, and how that one looks.
    struct Candidate {
        static void Describe(Type<Candidate>& type);

        std::string key;
        Term title;
        Sprite* logo = nullptr;
        Sprite* icon = nullptr;
    };

    RoadMapView();
    static void Describe(Type<RoadMapView>& type);

    // The running road map; ask only while there is one.
    const RoadMapConfig& CurrentRoadMapConfig() const { return *_config; }
    const Candidate& Look() const { return _candidates.at(_configIndex); }
    std::string TimeLeftText() const;
    int CurrentPoint() const;

    void ShowPanel();
    void HidePanel() { Hide(); }
    /// The back key: the panel is not on the screen stack, so the exit question asks first whether it is open. Returns
    /// whether it was, and then closes it unless the road is moving on.
    bool Back();

    // Paying for the current step.
    bool CanTakeStep() const { return HasStepsLeft() && !_presenting.IsRunning(); }
    /// Every kind but a video, which its button shows before calling TakeStep.
    void Pay();
    void TakeStep();
    /// Held until the road map is running, and then for as long as it does not sell the current step.
    void DeferedPurchase(std::shared_ptr<IPurchase> purchase) override;

    // What the points show.
    InAppPurchaseProduct* ProductOf(StepType type) const;
    CardsPack& PackOf(const RoadMapStepReward& chest) const;
    PaidMoney MoneyOf(const RoadMapStepReward& reward) const;
    CurrencyController& HardCurrency() const { return *_hardCurrency; }
    AdView& GetAdView() const;

    /// The index and type of the step taken, the type of the next if there is one, and the document's key.
    static inline Event<int, StepType, std::optional<StepType>, const std::string&> OnStepChanged;
    static inline Event<CurrencyModel&, int, const std::string&> OnCurrencyExpended;
    static inline Event<CurrencyModel&, int, const std::string&> OnCurrencyRewarded;

private:
    struct StepGrant;

    void Start() override;
    void OnDestroy() override;
    void Init();
    bool FindRunningRoadMap();
    void WatchEnd();
    bool HasStepsLeft() const;
    const RoadMapStep& CurrentStep() const;
    std::string Source() const;

    /// All that granting the current step needs, so that it can be granted when the view is gone.
    StepGrant GrantOfCurrentStep() const;
    void TakeStep(const StepGrant& grant);
    void PayGems(int price);
    void Buy(InAppPurchaseProduct& product);
    void ShowStoreError(const InAppPurchaseResult& result) const;
    Routine ShowPrizes(std::vector<PaidMoney> money, std::vector<OpenedPack> packs);
    Routine GrantLatePurchases();
    bool SellsCurrentStep(const IPurchase& purchase) const;

    std::shared_ptr<ICondition> _unlockCondition;
    RoadMapModule* _roadMapModule = nullptr;
    GeneratorsModule* _generatorsModule = nullptr;
    InAppPurchasesModule* _inAppPurchasesModule = nullptr;
    CurrencyController* _hardCurrency = nullptr;
    RemoteConfig* _remoteConfig = nullptr;
    /// In order of priority.
    std::vector<Candidate> _candidates;
    /// Low, mid and high.
    std::array<InAppPurchaseProduct*, 3> _products{};
    /// Wood, silver, gold and epic.
    std::array<CardsPack*, 4> _packs{};
    Handle<Node> _icon;
    Handle<Image> _iconImage;
    Handle<Text> _iconTimerText;
    Handle<OpenCardsPacksView> _openCardsPacksView;
    Handle<NoHardCurrencyView> _noHardCurrencyView;
    Handle<AdView> _adView;
    Handle<InAppPurchaseResponseView> _inAppPurchaseResponseView;
    Handle<DeferredInAppPurchaseCompletedView> _deferredInAppPurchaseCompletedView;

    std::shared_ptr<IConditionController> _unlockConditionController;
    std::shared_ptr<const RoadMapConfig> _config;
    int _configIndex = -1;
    /// Delivered purchases that are waiting for their step, oldest first.
    std::vector<std::shared_ptr<IPurchase>> _latePurchases;
    RoutineHandle _granting;
    RoutineHandle _presenting;
};

}
