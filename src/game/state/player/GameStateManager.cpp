#include "game/state/player/GameStateManager.h"

#include "engine/core/Time.h"
#include "framework/core/log/Log.h"

#include <cmath>

namespace com::Ostavel::Mirefold {

void GameStateManager::SetIsTutorialActive(bool active) {
    if (std::exchange(_isTutorialActive, active) == active)
        return;
    Log::Notice("IsTutorialActive: {0}", active ? "True" : "False");
    OnTutorialActiveChange.Raise();
}

void GameStateManager::SetNoAds(bool noAds) {
    if (std::exchange(_noAds, noAds) != noAds)
        OnNoAdsChange.Raise();
}

float GameStateManager::GameSeconds() {
    return std::nearbyint(_sessionStartGameSeconds.value_or(0) + static_cast<float>(Time::Game()));
}

}
