#pragma once

#include "platform/services/Services.h"

#include <cstdint>
#include <string>
#include <vector>

namespace com::Ostavel {

/// The achievements and leaderboards of the signed-in player (ISignInService). Signed out, every report fails and
/// every list is empty. Progress and scores only ever rise.
class IGamesService {
public:
    struct Achievement {
        std::string id;
        double percentCompleted = 0;
        bool isHidden = false;

        bool IsCompleted() const { return percentCompleted >= 100; }
    };

    struct Score {
        std::string playerName;
        std::int64_t value = 0;
        /// From 1.
        int rank = 0;
        bool isLocalPlayer = false;
    };

    virtual ~IGamesService() = default;

    // Each answers whether the report was accepted. Any progress reveals, and 100 percent unlocks.
    virtual void RevealAchievement(const std::string& id, Reply<bool> reply) = 0;
    virtual void ReportProgress(const std::string& id, double percent, Reply<bool> reply) = 0;
    virtual void UnlockAchievement(const std::string& id, Reply<bool> reply) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Reply<bool> reply) = 0;

    virtual void LoadAchievements(Reply<std::vector<Achievement>> reply) = 0;
    /// Best first.
    virtual void LoadScores(const std::string& leaderboardId, Reply<std::vector<Score>> reply) = 0;

    // The service's own screens.
    virtual void ShowAchievementsUI() = 0;
    /// An empty id shows the first leaderboard.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
};

}
