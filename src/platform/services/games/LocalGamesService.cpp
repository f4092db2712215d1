/*
 * Keeps the best value reported for each id and builds the achievement and score lists from these
 * and the catalogue. All reports end in Report, which stores a value only when it is a rise.
 * Achievements and Scores do the reading, for the load requests and the screens alike. Both kinds
 * of id share one list, so an achievement and a leaderboard must not have the same id.
 */
#include "platform/services/games/LocalGamesService.h"

#include "platform/services/games/GamesCatalogue.h"
#include "platform/services/games/GamesList.h"
#include "platform/services/sign_in/ISignInService.h"

namespace com::Ostavel {

LocalGamesService::LocalGamesService() : LocalService("games", {"fails"}), _bests(LoadState<std::vector<Best>>()) {}

void LocalGamesService::ReportProgress(const std::string& id, double percent, Reply<bool> reply) {
    // The found entry counts only as known or unknown, by its pointer. The percentage is brought
    // into 0 to 100: 250 is kept as 100, and -5 as 0.
    Report(GamesCatalogue::Get().FindAchievement(id), id, std::clamp(Saturate<int>(percent), 0, 100), reply);
}

void LocalGamesService::ReportScore(const std::string& leaderboardId, std::int64_t score, Reply<bool> reply) {
    Report(GamesCatalogue::Get().FindLeaderboard(leaderboardId), leaderboardId, score, reply);
}

void LocalGamesService::ShowAchievementsUI() {
    GamesList* list = OpenList("services/games/AchievementList");
    if (!list)
        return;
    // The lookup cannot give null, because Achievements takes its ids from the same catalogue.
    for (const Achievement& achievement : Achievements())
        list->AddRow<AchievementRow>().Show(*GamesCatalogue::Get().FindAchievement(achievement.id), achievement);
}

void LocalGamesService::ShowLeaderboardUI(const std::string& leaderboardId) {
    const GamesCatalogue& catalogue = GamesCatalogue::Get();
    // In a catalogue without leaderboards the empty id stays, matches nothing, and the screen
    // opens without rows.
    const bool takesFirst = leaderboardId.empty() && !catalogue.leaderboards.empty();
    const std::string& id = takesFirst ? catalogue.leaderboards.front().first : leaderboardId;
    GamesList* list = OpenList("services/games/LeaderboardList");
    if (!list)
        return;
    if (const auto* leaderboard = catalogue.FindLeaderboard(id))
        list->SetCaption(leaderboard->name);
    for (const Score& score : Scores(id))
        list->AddRow<ScoreRow>().Show(score);
}

bool LocalGamesService::IsAvailable() const {
    return Services::Get<ISignInService>().IsAuthenticated() && !IsOffline() && !Has("fails");
}

std::optional<std::int64_t> LocalGamesService::BestOf(const std::string& id) const {
    const auto best = std::ranges::find(_bests, id, &Best::id);
    return best != _bests.end() ? std::optional(best->value) : std::nullopt;
}

void LocalGamesService::Report(bool isKnown, const std::string& id, std::int64_t value, Reply<bool> reply) {
    const bool isAccepted = isKnown && IsAvailable();
    // A missing best is less than any value, so a first report of 0 is stored too; that is how an
    // achievement is revealed without progress. A report that is no rise changes nothing but is
    // still accepted.
    if (isAccepted && BestOf(id) < value) {
        std::erase_if(_bests, [&id](const Best& best) { return best.id == id; });
        _bests.push_back({id, value});
        SaveState(_bests);
    }
    Answer(reply, isAccepted);
}

std::vector<IGamesService::Achievement> LocalGamesService::Achievements() const {
    std::vector<Achievement> achievements;
    if (!IsAvailable())
        return achievements;
    for (const auto& [id, entry] : GamesCatalogue::Get().achievements) {
        const auto percent = BestOf(id);
        // A stored value of 0 differs from none: the first shows a hidden achievement at 0
        // percent, the second keeps it secret.
        achievements.push_back({id, static_cast<double>(percent.value_or(0)), entry.hidden && !percent});
    }
    return achievements;
}

std::vector<IGamesService::Score> LocalGamesService::Scores(const std::string& leaderboardId) const {
    const auto* leaderboard = GamesCatalogue::Get().FindLeaderboard(leaderboardId);
    if (!leaderboard || !IsAvailable())
        return {};
    // The player goes in first, with 0 if there is no score yet. As the sort is stable, the player
    // then stands above rivals with the same score.
    std::vector<Score> scores{{Localization::Translate("Games_You"), BestOf(leaderboardId).value_or(0), 0, true}};
    for (const auto& [name, value] : leaderboard->rivals)
        scores.push_back({Localization::Translate(name), value});
    std::ranges::stable_sort(scores, std::greater(), &Score::value);
    // Equal scores get ranks of their own: with 500 against rivals at 800 and 500, the player is
    // second and the equal rival third.
    for (int rank = 0; Score & score : scores)
        score.rank = ++rank;
    return scores;
}

GamesList* LocalGamesService::OpenList(std::string_view templateName) {
    if (_list)
        return nullptr;
    _list = &ServiceFace::Open<GamesList>(templateName);
    const bool isSignedIn = Services::Get<ISignInService>().IsAuthenticated();
    // Set before any row is added, so a list that gets no rows says why. A signed-in player who is
    // offline sees "Games_Unavailable".
    _list->SetEmptyText(isSignedIn ? "Games_Unavailable" : "Games_SignedOut");
    return _list;
}

}
