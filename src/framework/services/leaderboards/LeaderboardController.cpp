/*
 * Links a leaderboard to the games service: Init follows the dynamic score and posts its changes,
 * while SendScore and LoadScore can also be called directly with the model's id.
 */
#include "framework/services/leaderboards/LeaderboardController.h"

#include "framework/core/log/Log.h"

namespace com::Ostavel::HalcyraFramework::inline Leaderboards {

void LeaderboardModel::Describe(Type<LeaderboardModel>& type) {
    type.Field("androidId", &LeaderboardModel::androidId).Field("dynamicScore", &LeaderboardModel::dynamicScore);
}

void LeaderboardController::Init() {
    if (!_model.dynamicScore)
        return;
    _scoreController = _model.dynamicScore->GetController();
    // Saturate keeps a value too large for 64 bits at the limit instead of overflowing.
    _scoreController->OnValueChange.Subscribe(this,
                                              [this] { SendScore(Saturate<std::int64_t>(_scoreController->Value())); });
}

void LeaderboardController::Dispose() {
    // Null for a leaderboard without a dynamic score, and before Init.
    if (_scoreController)
        _scoreController->Dispose();
}

void LeaderboardController::SendScore(std::int64_t score) {
    // Score and id are copied, as the answer may come after this call has returned.
    const auto logAnswer = [score, id = _model.androidId](bool isAccepted) {
        if (isAccepted)
            Log::Notice("Score [{0}] reported successfull to {1}", score, id);
        else
            Log::Warn("Failed to report score [{0}] to {1}", score, id);
    };
    Services::Get<IGamesService>().ReportScore(_model.androidId, score, {nullptr, logAnswer});
}

void LeaderboardController::LoadScore(ScoresReply onLoad) {
    Services::Get<IGamesService>().LoadScores(_model.androidId, std::move(onLoad));
}

}
