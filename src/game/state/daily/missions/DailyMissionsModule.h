/*
 * Joins the settings, the save data and the controller of the daily missions into one module. A
 * save reads the controller through Fill, and the controller's Init reads the data back. The
 * notifications see the day through the two overrides of IDailyMissionsSchedule.
 */
#pragma once

#include "framework/core/persistence/ControlledModule.h"
#include "framework/services/notifications/NotificationSources.h"
#include "game/state/daily/missions/DailyMissionsController.h"

namespace com::Ostavel::Mirefold {

struct DailyMissionsSaveData {
    auto Fields() { return std::tie(currentMissions, rewardClaimed, currentMissionsEndTimestamp); }
    void Fill(const DailyMissionsModule& context);

    /// None before the first day.
    std::optional<std::vector<DailyMissionData>> currentMissions;
    bool rewardClaimed = false;
    double currentMissionsEndTimestamp = 0;
};

using DailyMissionsPersistenceManager = PersistenceManager<DailyMissionsModule, DailyMissionsSaveData>;

/// A few tasks every day, with a pack for doing them all.
class DailyMissionsModule final
    : public ControlledModule<DailyMissionsSettings, DailyMissionsPersistenceManager, DailyMissionsController>,
      public IDailyMissionsSchedule {
public:
    static void Describe(Type<DailyMissionsModule>& type);

    CardsPacksModule& CardsPackModule() const { return *_cardsPackModule; }

    // For the notifications.
    std::optional<double> NextDailyMissionsTimeLeft() const override {
        // The time stays negative while a finished day waits past its end for the claim.
        return IsInitialized() ? std::optional<double>(Controller().GetNextDailyMissionsTimeLeft()) : std::nullopt;
    }
    // Holds from the last completion until the claim, even past the reset, because the reset check
    // is stopped meanwhile.
    bool IsRewardWaiting() const override {
        return Controller().AllDailyMissionsCompleted() && !Controller().RewardClaimed();
    }

private:
    CardsPacksModule* _cardsPackModule = nullptr;
};

}
