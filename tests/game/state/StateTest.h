/*
 * Gives tests two helpers: one changes the play scene and runs the game until it is active again,
 * the other decodes a saved record from its file.
 */
#pragma once

#include "framework/production/economy/EconomyModule.h"
#include "game/state/player/GameStateModule.h"
#include "production/progression/ProgressionTest.h"

namespace com::Ostavel::Mirefold {

/// The shipped game's rules in either play scene.
class StateTest : public ProgressionTest {
protected:
    using State = GameStateManager;
    static constexpr double Hour = 3600;
    static constexpr double Day = 24 * Hour;

    void GoTo(std::string_view scene) {
        ScenesManager::ChangeScene(&Get<Scene>(scene));
        // The change has to be over first, so that the second wait is about the new scene.
        RunUntil([] { return !ScenesManager::IsActive(); });
        RunUntilActive();
    }

    template <class Record>
    Record ReadSave(const std::string& name) const {
        return DecodeRecord<Record>(ReadFile(name)).value();
    }
};

}
