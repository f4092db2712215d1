/*
 * Describes the catalogue's fields for loading and finds its entries by id, with one search shared
 * by achievements and leaderboards.
 */
#include "platform/services/games/GamesCatalogue.h"

#include "engine/render/Sprite.h"

namespace com::Ostavel {
namespace {

// Goes through the entries in their listed order, so of two with the same id the first is found.
// The pointer leads into the vector itself and holds only while that is unchanged.
template <class T>
const T* Find(const std::vector<std::pair<std::string, T>>& entries, std::string_view id) {
    const auto found = std::ranges::find(entries, id, &std::pair<std::string, T>::first);
    return found != entries.end() ? &found->second : nullptr;
}

}

void GamesCatalogue::Achievement::Describe(Type<Achievement>& type) {
    type.Field("name", &Achievement::name)
        .Field("description", &Achievement::description)
        .Field("icon", &Achievement::icon)
        .Field("hidden", &Achievement::hidden);
}

void GamesCatalogue::Leaderboard::Describe(Type<Leaderboard>& type) {
    type.Field("name", &Leaderboard::name).Field("rivals", &Leaderboard::rivals);
}

void GamesCatalogue::Describe(Type<GamesCatalogue>& type) {
    // The pairs stay a list rather than a map because their order is the order on screen.
    type.Field("achievements", &GamesCatalogue::achievements).Field("leaderboards", &GamesCatalogue::leaderboards);
}

const GamesCatalogue::Achievement* GamesCatalogue::FindAchievement(std::string_view id) const {
    return Find(achievements, id);
}

const GamesCatalogue::Leaderboard* GamesCatalogue::FindLeaderboard(std::string_view id) const {
    return Find(leaderboards, id);
}

}
