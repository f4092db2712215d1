/*
 * Declares scene objects that connect game events to analytics or attribution. Those that need a
 * module hold a raw pointer to it, which starts null and is filled from content through Describe.
 * Those without a Describe of their own listen to static events and add no fields. They keep no
 * counts or other progress between events.
 */
#pragma once

#include "framework/production/improvements/GeneralImprovementsModule.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "framework/services/analytics/AttributionManager.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "game/shell/analytics/AnalyticsSender.h"
#include "game/state/player/GameStateModule.h"

/// \file
/// The senders that each report a few events of one feature.

namespace com::Ostavel::Mirefold {

// Covers ad views that completed or failed, and impressions with their revenue.
class AdsAnalyticsController final : public AnalyticsSender {
    void Start() override;
    void SendView(const std::string& key, std::string_view type, std::string state) const;
};

class DailyMissionsAnalyticsController final : public AnalyticsSender {
    void Start() override;
};

class FtueAnalyticsController final : public AnalyticsSender {
public:
    static void Describe(Type<FtueAnalyticsController>& type);

private:
    void Start() override;
    // One step can send more than its landmark: the first and last ones also mark the tutorial's
    // begin and end.
    void SendStep(EFirstTimeFlowStep step) const;

    // Must be set before Start, which dereferences it.
    GameStateModule* _gameStateModule = nullptr;
};

class GeneralImprovementsAnalyticsController final : public AnalyticsSender {
public:
    static void Describe(Type<GeneralImprovementsAnalyticsController>& type);

private:
    void Start() override;

    GeneralImprovementsModule* _generalImprovementsModule = nullptr;
};

/// Hands completed purchases to attribution; it sends no analytics event.
class InAppPurchasesAnalyticsController final : public Behaviour {
public:
    static void Describe(Type<InAppPurchasesAnalyticsController>& type);

    void AttributePurchase(const InAppPurchaseResult& result) const;

private:
    void Start() override;

    // May be empty when the scene has no such manager; AttributePurchase checks for that.
    Handle<AttributionManager> _attributionManager;
    InAppPurchasesModule* _inAppPurchaseModule = nullptr;
};

// Reports a prestige twice: when it becomes available and when it is made.
class LevelAnalyticsController final : public AnalyticsSender {
public:
    static void Describe(Type<LevelAnalyticsController>& type);

private:
    void Start() override;

    PrestigeModule* _prestigeModule = nullptr;
};

class RoadMapAnalytics final : public AnalyticsSender {
    void Start() override;
};

class SpecialEventAnalyticsController final : public AnalyticsSender {
    void Start() override;
};

// Reports at the end of a tap event, not at single taps.
class TapEventsAnalyticsController final : public AnalyticsSender {
    void Start() override;
};

}
