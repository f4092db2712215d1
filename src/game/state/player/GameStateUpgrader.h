#pragma once

#include "framework/core/modules/Upgrader.h"
#include "game/state/player/GameStateModule.h"

namespace com::Ostavel::Mirefold {

/// Converts the flat record of "GameStateModule_v2.gd" into the current one, and keeps the old file as a backup.
class GameStateUpgrader final : public Upgrader {
public:
    static void Describe(Type<GameStateUpgrader>& type);

    int TotalSteps() const override { return 1; }
    void Upgrade(Callback callback) override;

private:
    void Convert() const;

    std::shared_ptr<IPersistenceProvider> _oldPersistenceProvider = std::make_shared<MirefoldPersistenceProvider>();
    GameStateSettings* _gameStateSettings = nullptr;
};

}
