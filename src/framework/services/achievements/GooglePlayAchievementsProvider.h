/*
 * Gives each configured achievement model its own controller and forwards requests for the
 * achievements screen and list to the games service. `Setup` has to come first, because `Init` and
 * `Dispose` walk the list it fills and call the controllers it creates.
 */
#pragma once

#include "framework/services/achievements/AchievementsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Achievements {

/// Runs one controller for each achievement.
class GooglePlayAchievementsProvider final : public IAchievementsProvider {
public:
    void Setup(AchievementsModule& context) override {
        // The provider keeps its own list, so a model added to the settings later gets no
        // controller from here.
        _models = context.Settings().achievements;
        for (AchievementModel* model : _models)
            model->controller = std::make_shared<GooglePlayAchievementController>(*model);
    }
    void Init() override {
        for (AchievementModel* model : _models)
            model->controller->Init();
    }
    void Dispose() override {
        for (AchievementModel* model : _models)
            model->controller->Dispose();
    }

    void ShowAchievementsUI() override { Services::Get<IGamesService>().ShowAchievementsUI(); }
    void LoadAchievements(Reply<std::vector<IGamesService::Achievement>> onLoad) override {
        Services::Get<IGamesService>().LoadAchievements(std::move(onLoad));
    }

private:
    std::vector<AchievementModel*> _models;
};

}
