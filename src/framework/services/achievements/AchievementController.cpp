/*
 * Turns the state of an achievement's condition into reports to the games service. Init starts the
 * condition and either reports completion at once or subscribes to it, and Dispose ends the watch.
 * The Google Play variant replaces only the reveal and the completion, so progress on the way
 * takes the same path in both.
 */
#include "framework/services/achievements/AchievementController.h"

#include "engine/localization/Format.h"
#include "framework/core/log/Log.h"

namespace com::Ostavel::HalcyraFramework::inline Achievements {

void AchievementModel::Describe(Type<AchievementModel>& type) {
    type.Field("androidId", &AchievementModel::androidId)
        .Field("achievementCondition", &AchievementModel::achievementCondition)
        .Field("progressStepMode", &AchievementModel::progressStepMode);
}

void AchievementController::Init() {
    if (!_model.achievementCondition)
        return;
    _achievementConditionController = _model.achievementCondition->GetController();
    IConditionController& condition = *_achievementConditionController;
    // Subscribing only afterwards keeps a condition that announces its own start from unlocking twice.
    if (condition.Start())
        return SendComplete();

    // UseProgress, Percent and Custom are treated alike here. The reference stays valid because
    // the member holds the condition's controller until Dispose.
    if (_model.progressStepMode != AchievementModel::EProgressStepMode::JustCompleted)
        condition.OnProgress.Subscribe(
            this, [this, &condition] { SendProgress(condition.Progress(), condition.CompleteValue()); });
    condition.OnComplete.Subscribe(this, &AchievementController::SendComplete);
}

void AchievementController::Dispose() {
    // The member is emptied before the condition is disposed of, so a progress event raised
    // meanwhile finds null in SendProgress and is dropped.
    if (const auto condition = std::exchange(_achievementConditionController, nullptr))
        condition->Dispose();
}

void AchievementController::RevealProgress() {
    // A report of 0 percent serves as the reveal.
    Services::Get<IGamesService>().ReportProgress(Id(), 0, LogReveal());
}

void AchievementController::SendProgress(double progress, double) {
    if (!_achievementConditionController)
        return;
    // Progress 30 toward a target of 120 gives 30 / 120 * 100 = 25 percent.
    const double percent = progress / _achievementConditionController->CompleteValue() * 100;
    Services::Get<IGamesService>().ReportProgress(
        Id(), percent, LogAnswer(Format("Progress [{0}]", progress), Format("progress [{0}]", progress)));
}

void AchievementController::SendComplete() {
    Services::Get<IGamesService>().ReportProgress(Id(), 100, LogComplete());
}

Reply<bool> AchievementController::LogAnswer(std::string success, std::string failure) const {
    // The id and both texts are copied into the callback, which therefore does not need this
    // controller to be alive when the answer comes.
    return {nullptr, [=, id = Id()](bool isAccepted) {
                if (isAccepted)
                    Log::Notice("{0} reported successfull for {1}", success, id);
                else
                    Log::Warn("Failed to report {0} for {1}", failure, id);
            }};
}

void GooglePlayAchievementController::RevealProgress() {
    Services::Get<IGamesService>().RevealAchievement(Id(), LogReveal());
}

void GooglePlayAchievementController::SendComplete() {
    Services::Get<IGamesService>().UnlockAchievement(Id(), LogComplete());
}

}
