/*
 * Declares a condition tied to one ads module. The asset holds the settings, and the controller it
 * creates listens for closed videos and does the counting.
 */
#pragma once

#include "framework/core/rules/conditions/CountingCondition.h"
#include "framework/services/ads/AdsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Ads {

/// Counts the videos that closed with their reward.
class CompleteRewardedAdsCondition final : public CountingCondition {
public:
    static void Describe(Type<CompleteRewardedAdsCondition>& type);

    AdsModule* GetAdsModule() const { return _adsModule; }

private:
    std::shared_ptr<CountingConditionController> CreateController() const override;

    AdsModule* _adsModule = nullptr;
};

}
