#pragma once

#include "framework/core/persistence/ControlledModule.h"
#include "framework/services/rate_us/RateUsController.h"

namespace com::Ostavel::HalcyraFramework::inline RateUs {

struct RateUsSettings final : PersistenceSettings {
    static void Describe(Type<RateUsSettings>& type);

    /// The game's store page, for when the review cannot be shown in the game.
    std::string androidRateUsUrl;
    std::string iOsRateUsUrl;
    /// Must complete during a session, after its start.
    std::shared_ptr<ICondition> showCondition;
    /// 0 for no limit.
    int maxDisplays = 0;
    int sessionsWithoutPopupNeeded = 0;
    bool showInFirstSession = false;
};

struct RateUsSaveData {
    RateUsController::ERateState rateState = RateUsController::ERateState::New;
    int sessionsWithoutPopUp = 0;
    int timesDisplayed = 0;

    auto Fields() { return std::tie(rateState, sessionsWithoutPopUp, timesDisplayed); }
    void Fill(const RateUsModule& module);
};

using RateUsPersistenceManager = PersistenceManager<RateUsModule, RateUsSaveData>;

/// Asks the player, now and then, to rate the game. Each init counts as one session.
class RateUsModule final : public ControlledModule<RateUsSettings, RateUsPersistenceManager, RateUsController> {};

}
