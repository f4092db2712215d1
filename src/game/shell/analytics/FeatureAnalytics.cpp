/*
 * Subscribes in Start to the events of ads, missions, the first-time flow, improvements,
 * purchases, prestige, the road map and tap events, and sends an analytics event for what they
 * tell. Static events are subscribed to directly. Events of a module's controller go through
 * OnceInitialized first, because the controller is reached through the module. The purchase class
 * is the exception in its output: it passes results to attribution instead of sending an event.
 */
#include "game/shell/analytics/FeatureAnalytics.h"

#include "engine/scene/Prefab.h"
#include "framework/production/tap_events/TapEvent.h"
#include "framework/services/ads/IAdsProvider.h"
#include "framework/services/purchases/IInAppPurchasesProvider.h"
#include "framework/services/purchases/InAppPurchaseResult.h"
#include "game/screens/road_map/RoadMapView.h"
#include "game/shell/videos/AdView.h"
#include "game/state/daily/missions/DailyMission.h"
#include "game/state/daily/missions/DailyMissionsController.h"
#include "game/state/daily/missions/DailyMissionsSettings.h"
#include "game/state/player/GameStateManager.h"

namespace com::Ostavel::Mirefold {

void AdsAnalyticsController::Start() {
    // A completed ad reports state "1" when it was rewarded and "-1" when it was not; a failed one
    // reports "0".
    AdView::OnAdCompleted.Subscribe(this, [this](const std::string& key, std::string_view type, bool rewarded) {
        SendView(key, type, rewarded ? "1" : "-1");
    });
    AdView::OnAdFail.Subscribe(this,
                               [this](const std::string& key, std::string_view type) { SendView(key, type, "0"); });
    AdView::OnImpression.Subscribe(this, [this](const std::string& key, const ImpressionData& impression) {
        // Revenue is optional: without it the event still goes out, with a value of 0.
        Send("ad_impression", {{"ad_platform", impression.AdPlatform},
                               {"ad_source", impression.AdSource},
                               {"ad_unit_name", impression.AdUnitName},
                               {"ad_format", impression.AdFormat},
                               {"currency", impression.Currency},
                               {"value", impression.Revenue.value_or(0)},
                               {"ad_name", key}});
    });
}

// The common shape of completed and failed views, so both arrive as the same event and differ in
// ad_state.
void AdsAnalyticsController::SendView(const std::string& key, std::string_view type, std::string state) const {
    Send("ad_view", {{"ad_type", std::string(type)}, {"ad_name", key}, {"ad_state", std::move(state)}});
}

void DailyMissionsAnalyticsController::Start() {
    DailyMission::OnComplete.Subscribe(this, [this](DailyMission& mission) {
        // The value sent is the target of the mission's condition, not the progress made.
        Send("daily_mission_complete", {{"mission_id", mission.Model().Key()},
                                        {"mission_value", mission.CompleteConditionController().CompleteValue()}});
    });
    DailyMission::OnCycle.Subscribe(this, [this](DailyMission& mission) {
        Send("daily_mission_regenerate", {{"mission_id", mission.Model().Key()}});
    });
    DailyMissionsController::OnRewardClaim.Subscribe(this, [this] { Send("daily_mission_reward"); });
}

void FtueAnalyticsController::Describe(Type<FtueAnalyticsController>& type) {
    type.Extends<AnalyticsSender>().Field("gameStateModule", &FtueAnalyticsController::_gameStateModule);
}

void FtueAnalyticsController::Start() {
    // The state controller is asked for inside the handler, so it is not touched before the module
    // is initialized.
    OnceInitialized(this, *_gameStateModule, [this] {
        _gameStateModule->GetFtueStateController().OnFirstTimeFlowStepRegister.Subscribe(
            this, &FtueAnalyticsController::SendStep);
    });
}

void FtueAnalyticsController::SendStep(EFirstTimeFlowStep step) const {
    // The begin event goes before the landmark of the Load step, and the complete event after the
    // landmark of the last step, so the pair encloses the landmarks when the steps come in order.
    if (step == EFirstTimeFlowStep::Load)
        Send("tutorial_begin");
    // The step number is the enum's numeric value, so reordering the enum would change what is
    // reported.
    Send("ftue_landmark", {{"step_number", static_cast<std::int32_t>(step)}});
    if (step == FtueStateController::LastStep)
        Send("tutorial_complete");
}

void GeneralImprovementsAnalyticsController::Describe(Type<GeneralImprovementsAnalyticsController>& type) {
    type.Extends<AnalyticsSender>().Field("generalImprovementsModule",
                                          &GeneralImprovementsAnalyticsController::_generalImprovementsModule);
}

void GeneralImprovementsAnalyticsController::Start() {
    OnceInitialized(this, *_generalImprovementsModule, [this] {
        // The second improvement the event carries is not needed; the report is about the one just
        // bought.
        _generalImprovementsModule->Controller().OnImprovementApplied.Subscribe(
            this, [this](Improvement& bought, Improvement&) {
                Send("general_improve_purchase", {{"improve_index", bought.GlobalIndex()}});
            });
    });
}

void InAppPurchasesAnalyticsController::Describe(Type<InAppPurchasesAnalyticsController>& type) {
    type.Extends<Behaviour>()
        .FromScene("attributionManager", &InAppPurchasesAnalyticsController::_attributionManager)
        .Field("inAppPurchaseModule", &InAppPurchasesAnalyticsController::_inAppPurchaseModule);
}

void InAppPurchasesAnalyticsController::Start() {
    OnceInitialized(this, *_inAppPurchaseModule, [this] {
        _inAppPurchaseModule->Controller().OnInAppPurchaseEnd.Subscribe(this,
                                                                        [this](const InAppPurchaseResult& result) {
                                                                            // Results that did not complete are dropped here and
                                                                            // never reach attribution.
                                                                            if (result.IsComplete())
                                                                                AttributePurchase(result);
                                                                        });
    });
}

void InAppPurchasesAnalyticsController::AttributePurchase(const InAppPurchaseResult& result) const {
    // The manager comes from the scene and may be absent, in which case the purchase is not passed
    // on.
    if (_attributionManager)
        _attributionManager->SendPurchase(result);
}

void LevelAnalyticsController::Describe(Type<LevelAnalyticsController>& type) {
    type.Extends<AnalyticsSender>().Field("prestigeModule", &LevelAnalyticsController::_prestigeModule);
}

void LevelAnalyticsController::Start() {
    OnceInitialized(this, *_prestigeModule, [this] {
        // Both subscriptions are made in the same handler, so availability and the prestige itself
        // start being reported together.
        PrestigeController& prestige = _prestigeModule->Controller();
        prestige.OnPrestigeAvailable.Subscribe(this, [this] { Send("level_available"); });
        prestige.OnPrestige.Subscribe(this, [this] { Send("level_up"); });
    });
}

void RoadMapAnalytics::Start() {
    // Builds labels such as "VIDEOREWARD_3" for type value 1 and number 3. The words are indexed
    // by the enum's value, and values 3 to 5 share "IAP". A value past the end makes at() throw
    // std::out_of_range, so a new step type needs a word here.
    const auto level = [](StepType type, int number) {
        constexpr std::array words = {"FREE", "VIDEOREWARD", "HARDCURRENCY", "IAP", "IAP", "IAP"};
        return fmt::format("{}_{}", words.at(static_cast<size_t>(type)), number);
    };
    // The copy capture keeps the label helper alive after Start returns. The index counts from
    // zero and the labels from one: index 4 reports the current level as number 5 and the next as
    // number 6.
    RoadMapView::OnStepChanged.Subscribe(
        this, [=, this](int index, StepType type, std::optional<StepType> next, const std::string& key) {
            std::vector<Parameter> parameters = {{"current_level", level(type, index + 1)}};
            // After the last step there is no next type, and next_level is left out instead of
            // being sent empty.
            if (next)
                parameters.push_back({"next_level", level(*next, index + 2)});
            parameters.push_back({"id_roadmap", key});
            Send("roadmap_level", parameters);
        });
}

void SpecialEventAnalyticsController::Start() {
    // These events belong to the GameStateManager class, so no module has to be ready first.
    GameStateManager::OnPlaySpecialEvent.Subscribe(this, [this] { Send("special_event_open"); });
    GameStateManager::OnRedeemSpecialEvent.Subscribe(this, [this] { Send("special_event_redeem"); });
}

void TapEventsAnalyticsController::Start() {
    // The taps are read when the event ends, so the number is the counter's state at that moment.
    TapEvent::OnEventEnd.Subscribe(this, [this](TapEvent& event) {
        Send("tap_event_end", {{"tap_event_id", event.Model().Key()}, {"taps", event.TapsCounter()}});
    });
}

}
