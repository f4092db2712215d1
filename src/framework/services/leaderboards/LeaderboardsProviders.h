/*
 * Implements the provider on top of the per-leaderboard controllers. Setup makes a controller for
 * each listed model and stores it in the model itself, Init and Dispose run through the same list,
 * and score calls go from the model to its controller. Setup has to come first, since the other
 * steps rely on those controllers.
 */
#pragma once

#include "framework/services/leaderboards/LeaderboardsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Leaderboards {

/// Runs one controller for each leaderboard. Both families reach the same service, and differ only in its screens.
class LeaderboardsProvider : public ILeaderboardsProvider {
public:
    void Setup(LeaderboardsModule& context) final {
        _models = context.Settings().leaderboards;
        // Another Setup replaces the controller in each model.
        for (LeaderboardModel* model : _models)
            model->controller = std::make_shared<LeaderboardController>(*model);
    }
    void Init() final {
        for (LeaderboardModel* model : _models)
            model->controller->Init();
    }
    // The controllers stay in their models afterwards, so a score can still be sent by hand.
    void Dispose() final {
        for (LeaderboardModel* model : _models)
            model->controller->Dispose();
    }

    void SendScore(const LeaderboardModel& leaderboard, std::int64_t score) final {
        ControllerOf(leaderboard).SendScore(score);
    }
    void LoadScore(const LeaderboardModel& leaderboard, ScoresReply onLoad) final {
        ControllerOf(leaderboard).LoadScore(std::move(onLoad));
    }
    using ILeaderboardsProvider::ShowLeaderboardUI;
    void ShowLeaderboardUI() final { Services::Get<IGamesService>().ShowLeaderboardUI({}); }

private:
    /// Throws for a leaderboard that no settings list.
    static LeaderboardController& ControllerOf(const LeaderboardModel& leaderboard) {
        return *Handle<LeaderboardController>(leaderboard.controller.get());
    }

    // Empty before Setup, so that Init and Dispose then have nothing to run through.
    std::vector<LeaderboardModel*> _models;
};

// Passes the model's id on, so the service opens that one leaderboard.
class GooglePlayLeaderboardsProvider final : public LeaderboardsProvider {
    void ShowLeaderboardUI(const LeaderboardModel& leaderboard) override {
        Services::Get<IGamesService>().ShowLeaderboardUI(leaderboard.androidId);
    }
};

/// This family cannot open one particular leaderboard.
class GameCenterLeaderboardsProvider final : public LeaderboardsProvider {
    void ShowLeaderboardUI(const LeaderboardModel&) override {}
};

}
