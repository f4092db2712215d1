/*
 * Defines what an achievements back end must offer and the module that runs one. The settings
 * asset pairs the back end with the achievement models it serves. A back end gets the module in
 * `Setup` and can read the models from its settings there, so no other call has to pass them.
 */
#pragma once

#include "framework/services/ProviderModule.h"
#include "framework/services/achievements/AchievementController.h"

namespace com::Ostavel::HalcyraFramework::inline Achievements {

class AchievementsModule;

class IAchievementsProvider : public Object {
public:
    // For the module.
    virtual void Setup(AchievementsModule& context) = 0;
    virtual void Init() = 0;
    virtual void Dispose() = 0;

    virtual void ShowAchievementsUI() = 0;
    virtual void LoadAchievements(Reply<std::vector<IGamesService::Achievement>> onLoad) = 0;
};

struct AchievementsSettings final : Asset {
    static void Describe(Type<AchievementsSettings>& type) {
        type.Field("androidProvider", &AchievementsSettings::androidProvider)
            .Field("achievements", &AchievementsSettings::achievements);
    }

    std::shared_ptr<IAchievementsProvider> androidProvider;
    // Plain pointers: destroying this list does not delete the models.
    std::vector<AchievementModel*> achievements;
};

/// Reports the player's achievements to the games service, which keeps them: nothing is saved here.
class AchievementsModule final
    : public ProviderModule<AchievementsModule, AchievementsSettings, IAchievementsProvider> {};

}
