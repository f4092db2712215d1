#pragma once

#include "framework/core/rules/ICondition.h"
#include "platform/services/games/IGamesService.h"

namespace com::Ostavel::HalcyraFramework::inline Achievements {

class AchievementController;

struct AchievementModel final : Asset {
    /// Every mode but the first reports progress on the way.
    enum class EProgressStepMode { JustCompleted, UseProgress, Percent, Custom };

    static void Describe(Type<AchievementModel>& type);

    /// Its id at the games service.
    std::string androidId;
    /// It starts anew in every scene, so it should read the game's state rather than count events.
    std::shared_ptr<ICondition> achievementCondition;
    EProgressStepMode progressStepMode = EProgressStepMode::JustCompleted;

    /// From the provider's setup on.
    std::shared_ptr<AchievementController> controller;
};

/// Watches one achievement's condition and reports it as percentages. A report that fails is only logged.
class AchievementController : public Tracked {
public:
    explicit AchievementController(const AchievementModel& model) : _model(model) {}

    /// A condition that is met already unlocks the achievement.
    void Init();
    void Dispose();

    virtual void RevealProgress();
    /// The share is always of the condition's own target.
    virtual void SendProgress(double progress, double total);
    virtual void SendComplete();

protected:
    const std::string& Id() const { return _model.androidId; }
    Reply<bool> LogReveal() const { return LogAnswer("Achievement revealed", "achievement revealed"); }
    Reply<bool> LogComplete() const { return LogAnswer("Achievement completed", "achievement completed"); }

private:
    Reply<bool> LogAnswer(std::string success, std::string failure) const;

    const AchievementModel& _model;
    std::shared_ptr<IConditionController> _achievementConditionController;
};

using GameCenterAchievementController = AchievementController;

/// Reveals and unlocks with the service's own requests for that.
class GooglePlayAchievementController final : public AchievementController {
public:
    using AchievementController::AchievementController;

    void RevealProgress() override;
    void SendComplete() override;
};

}
