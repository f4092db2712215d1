#pragma once

#include "framework/production/boost/TemporaryBoostModule.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/shell/conditions/ConditionGate.h"

namespace com::Ostavel::Mirefold {

class GeneratorsView;
class PromoteTemporaryBoostView;
class PromoteTimeJumpView;
class ShopModule;
class ShopView;

/// Now and then answers a refused purchase with a way to the coins: a boost for a video, or else a time jump.
class PromotionsView final : public ConditionGate {
public:
    static constexpr std::string_view PROMOTION_TEMPORARYBOOST_TIMESTAMP = "PromotionTemporaryBoostTimestamp";
    static constexpr std::string_view PROMOTION_TIMEJUMP_TIMESTAMP = "PromotionTimeJumpTimestamp";

    static void Describe(Type<PromotionsView>& type);

    void NotEnoughSoftCurrency(double currencyNeeded);

private:
    /// How often one kind of promotion comes, and how often as a better offer. In seconds.
    struct Pace {
        static void Describe(Type<Pace>& type);

        /// The multiplier when an offer is due; that, and the very first promotion, set when the next one is.
        std::optional<float> TakeOffer(std::string_view preference) const;

        int firstDelay;
        int delay;
        int offerFirstDelay;
        int offerDelay;
        float offerMultiplier;
        /// On the real-time clock.
        double showTime = 0;
    };

    void Start() override;
    void Open() override;
    bool CanPromoteTemporaryBoost() const;
    void PromoteTimeJump(double currencyNeeded);

    TemporaryBoostModule* _temporaryBoostModule = nullptr;
    TimerActionRewardedModule* _temporaryBoostVideoRewardedModule = nullptr;
    ShopModule* _shopModule = nullptr;
    Handle<GeneratorsView> _generatorsView;
    Handle<PromoteTemporaryBoostView> _promoteTemporaryBoostView;
    Handle<PromoteTimeJumpView> _promoteTimeJumpView;
    Handle<ShopView> _shopView;
    Pace _temporaryBoost{30, 90, 300, 1800, 1.5f};
    Pace _timeJump{60, 180, 900, 3600, 2};

    bool _isInitialized = false;
};

}
