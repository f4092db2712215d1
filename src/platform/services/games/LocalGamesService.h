/*
 * Holds the local games service: a saved list of best values and the one screen that may be open.
 * The public methods are thin: reports lead to Report, and the load requests answer with what
 * Achievements and Scores return. RevealAchievement and UnlockAchievement are progress reports of
 * 0 and 100.
 */
#pragma once

#include "engine/content/Type.h"
#include "platform/services/LocalService.h"
#include "platform/services/games/IGamesService.h"

namespace com::Ostavel {

class GamesList;

/// The local service "games", which knows the ids of the GamesCatalogue. Fault: "fails".
class LocalGamesService final : public IGamesService, public LocalService {
public:
    LocalGamesService();

    void RevealAchievement(const std::string& id, Reply<bool> reply) override { ReportProgress(id, 0, reply); }
    void ReportProgress(const std::string& id, double percent, Reply<bool> reply) override;
    void UnlockAchievement(const std::string& id, Reply<bool> reply) override { ReportProgress(id, 100, reply); }
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Reply<bool> reply) override;

    // The list is built during the call, so it shows the state at the request, not at the reply.
    void LoadAchievements(Reply<std::vector<Achievement>> reply) override { Answer(reply, Achievements()); }
    void LoadScores(const std::string& leaderboardId, Reply<std::vector<Score>> reply) override {
        Answer(reply, Scores(leaderboardId));
    }

    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;

private:
    /// The best value so far, by id.
    struct Best {
        std::string id;
        std::int64_t value = 0;

        static void Describe(Type<Best>& type) { type.Field("id", &Best::id).Field("value", &Best::value); }
    };

    // Needs a signed-in player, a network and no fault.
    bool IsAvailable() const;
    // None means never reported, which is not the same as 0.
    std::optional<std::int64_t> BestOf(const std::string& id) const;
    void Report(bool isKnown, const std::string& id, std::int64_t value, Reply<bool> reply);
    // Empty when the service is not available, like Scores.
    std::vector<Achievement> Achievements() const;
    std::vector<Score> Scores(const std::string& leaderboardId) const;
    /// Null while a list is open.
    GamesList* OpenList(std::string_view templateName);

    /// Whole percentages of achievements, and scores.
    std::vector<Best> _bests;
    // Tested by OpenList to keep a second list from opening over the first.
    Handle<GamesList> _list;
};

}
