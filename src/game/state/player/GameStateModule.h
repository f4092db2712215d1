#pragma once

#include "framework/core/persistence/PersistentModule.h"
#include "game/state/player/FtueStateController.h"
#include "game/state/player/GameStateManager.h"
#include "game/state/player/GameStateSaveData.h"

namespace com::Ostavel::HalcyraFramework {
inline namespace Economy {
class CurrencyController;
}
inline namespace Generators {
class GeneratorsModule;
}
inline namespace GeneralImprovements {
class GeneralImprovementsModule;
}
inline namespace Prestige {
class PrestigeModule;
}
inline namespace TemporaryBoosts {
class TemporaryBoostModule;
}
inline namespace InAppPurchases {
class InAppPurchaseProduct;
class InAppPurchasesModule;
}
}

namespace com::Ostavel::Mirefold {

class SpecialEventModule;

class GameStateSettings final : public PersistenceSettings {
public:
    static void Describe(Type<GameStateSettings>& type);

    // Owning either removes the adverts and makes the player a payer. Each may be null.
    InAppPurchaseProduct* NoAdsProduct() const { return _noAdsProduct; }
    InAppPurchaseProduct* WelcomePackVIP() const { return _welcomePackVIP; }

private:
    InAppPurchaseProduct* _noAdsProduct = nullptr;
    InAppPurchaseProduct* _welcomePackVIP = nullptr;
};

/// Saves on every pause, since a session ends by the time since the last save.
class GameStatePersistenceManager final : public PersistenceManager<GameStateModule, GameStateSaveData> {
public:
    using PersistenceManager::PersistenceManager;

    GameStateSaveData& Load() override;
    /// The seconds from the save to its loading: 0 without a save, negative when the clock was set back.
    double SaveTimeElapsed();

private:
    void OnPause() override;

    double _loadTimestamp = 0;
    double _timeSinceLastUpdate = 0;
};

/// Owns the player's state and first-time flow, and saves both in one file. Both play scenes list it, ahead of the
/// modules that read the state.
class GameStateModule final : public PersistentModule<GameStateSettings, GameStatePersistenceManager> {
public:
    static void Describe(Type<GameStateModule>& type);

    // Each setup makes these anew. Before the first they throw.
    GameStateManager& Manager() const { return *Handle<GameStateManager>(_manager.get()); }
    FtueStateController& GetFtueStateController() const {
        return *Handle<FtueStateController>(_ftueStateController.get());
    }

    /// May be null. Only its settings are read, which both scenes share.
    SpecialEventModule* SpecialEvent() const { return _specialEvent; }

    // What feeds the statistics. Each is null in a scene that does not list it.
    GeneratorsModule* Generators() const;
    CurrencyController* GeneratorsIncomeCurrency() const;
    GeneralImprovementsModule* ImproveGenerators() const;
    PrestigeModule* Prestige() const;
    TemporaryBoostModule* TemporaryBoost() const;
    InAppPurchasesModule* InAppPurchases() const;

private:
    void Restore() override;
    void RunInit(Callback callback) override;
    void Stop() override;

    template <class TModule>
    TModule* IfListed(TModule* module) const;

    SpecialEventModule* _specialEvent = nullptr;
    GeneratorsModule* _generators = nullptr;
    GeneralImprovementsModule* _improveGenerators = nullptr;
    PrestigeModule* _prestige = nullptr;
    TemporaryBoostModule* _temporaryBoost = nullptr;
    InAppPurchasesModule* _inAppPurchases = nullptr;

    std::unique_ptr<GameStateManager> _manager;
    std::unique_ptr<FtueStateController> _ftueStateController;
};

}
