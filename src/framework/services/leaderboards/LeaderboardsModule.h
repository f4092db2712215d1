/*
 * Defines what a leaderboards provider must do, and the settings that name the provider and list
 * its leaderboards. Callers pass a leaderboard's model, and the provider finds the controller
 * through it.
 */
#pragma once

#include "framework/services/ProviderModule.h"
#include "framework/services/leaderboards/LeaderboardController.h"

namespace com::Ostavel::HalcyraFramework::inline Leaderboards {

class LeaderboardsModule;

class ILeaderboardsProvider : public Object {
public:
    // For the module.
    virtual void Setup(LeaderboardsModule& context) = 0;
    virtual void Init() = 0;
    virtual void Dispose() = 0;

    virtual void SendScore(const LeaderboardModel& leaderboard, std::int64_t score) = 0;
    virtual void LoadScore(const LeaderboardModel& leaderboard, ScoresReply onLoad) = 0;
    virtual void ShowLeaderboardUI() = 0;
    // A provider may do nothing here, as the Game Center one does.
    virtual void ShowLeaderboardUI(const LeaderboardModel& leaderboard) = 0;
};

struct LeaderboardsSettings final : Asset {
    static void Describe(Type<LeaderboardsSettings>& type) {
        type.Field("androidProvider", &LeaderboardsSettings::androidProvider)
            .Field("leaderboards", &LeaderboardsSettings::leaderboards);
    }

    std::shared_ptr<ILeaderboardsProvider> androidProvider;
    // LeaderboardsProvider makes controllers for these alone. A model missing from the list has
    // none, and sending or loading its score throws.
    std::vector<LeaderboardModel*> leaderboards;
};

/// Reports the player's scores to the games service, which keeps them: nothing is saved here.
class LeaderboardsModule final
    : public ProviderModule<LeaderboardsModule, LeaderboardsSettings, ILeaderboardsProvider> {};

}
