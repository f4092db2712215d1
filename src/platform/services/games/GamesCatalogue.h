#pragma once

#include "engine/content/Resources.h"
#include "engine/localization/Term.h"

namespace com::Ostavel {

class Sprite;

/// What a publisher would enter at the games service: the achievements and leaderboards it knows, and how they look.
struct GamesCatalogue final : Asset {
    struct Achievement {
        static void Describe(Type<Achievement>& type);

        Term name;
        Term description;
        Sprite* icon = nullptr;
        /// Listed as a secret until it is revealed.
        bool hidden = false;
    };

    struct Leaderboard {
        static void Describe(Type<Leaderboard>& type);

        Term name;
        /// The other players, by the terms of their names, and their scores.
        std::vector<std::pair<std::string, std::int64_t>> rivals;
    };

    static void Describe(Type<GamesCatalogue>& type);
    static const GamesCatalogue& Get() { return Resources::Get<GamesCatalogue>("GamesCatalogue"); }

    // Null for an unknown id.
    const Achievement* FindAchievement(std::string_view id) const;
    const Leaderboard* FindLeaderboard(std::string_view id) const;

    // By id, in the order they are listed.
    std::vector<std::pair<std::string, Achievement>> achievements;
    std::vector<std::pair<std::string, Leaderboard>> leaderboards;
};

}
