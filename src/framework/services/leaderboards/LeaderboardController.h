#pragma once

#include "framework/core/rules/IDynamicValue.h"
#include "platform/services/games/IGamesService.h"

namespace com::Ostavel::HalcyraFramework::inline Leaderboards {

class LeaderboardController;

using ScoresReply = Reply<std::vector<IGamesService::Score>>;

struct LeaderboardModel final : Asset {
    static void Describe(Type<LeaderboardModel>& type);

    /// Its id at the games service.
    std::string androidId;
    /// Null for a leaderboard whose scores are sent by hand.
    std::shared_ptr<IDynamicValue> dynamicScore;

    /// From the provider's setup on.
    std::shared_ptr<LeaderboardController> controller;
};

/// Posts one leaderboard's score each time it changes. A post that fails is only logged.
class LeaderboardController final : public Tracked {
public:
    explicit LeaderboardController(const LeaderboardModel& model) : _model(model) {}

    void Init();
    void Dispose();

    void SendScore(std::int64_t score);
    void LoadScore(ScoresReply onLoad);

private:
    const LeaderboardModel& _model;
    std::shared_ptr<IDynamicValueController> _scoreController;
};

}
