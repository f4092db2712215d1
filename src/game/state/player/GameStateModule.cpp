/*
 * Ties the player's state to the life of a scene's module and to its save file. Restore builds the
 * state manager and the first-time flow from the saved data, RunInit starts them and reports
 * readiness a frame later, and Stop saves before disposing of them. The persistence manager notes
 * when the save was loaded, which gives the time away, and saves on a pause so that a resume can
 * be measured.
 */
#include "game/state/player/GameStateModule.h"

#include "framework/core/modules/ModulesManager.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/production/boost/TemporaryBoostModule.h"
#include "framework/production/improvements/GeneralImprovementsModule.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "framework/services/purchases/InAppPurchaseProduct.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "game/state/special_event/SpecialEventModule.h"

namespace com::Ostavel::Mirefold {

void GameStateSettings::Describe(Type<GameStateSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Optional("noAdsProduct", &GameStateSettings::_noAdsProduct)
        .Optional("welcomePackVIP", &GameStateSettings::_welcomePackVIP);
}

GameStateSaveData& GameStatePersistenceManager::Load() {
    // Noted at the load, so the time away does not grow with whatever runs between loading and the
    // question.
    _loadTimestamp = TimeHelper::GetTimestamp();
    return PersistenceManager::Load();
}

double GameStatePersistenceManager::SaveTimeElapsed() {
    const double saveTimestamp = Data().SaveTimestamp;
    // Without a save, the subtraction would give the whole clock value as time away. With a save
    // at 5000 loaded at 7000, the result is 2000.
    if (saveTimestamp == 0)
        return 0;
    if (_timeSinceLastUpdate <= 0)
        _timeSinceLastUpdate = _loadTimestamp - saveTimestamp;
    return _timeSinceLastUpdate;
}

void GameStatePersistenceManager::OnPause() {
    // Until initialization ends there is no pause to record, and the manager's resume handler
    // makes the same test.
    if (_context.IsInitialized())
        Save();
}

void GameStateModule::Describe(Type<GameStateModule>& type) {
    type.Extends<PersistentModule>()
        .Optional("specialEvent", &GameStateModule::_specialEvent)
        .Optional("generators", &GameStateModule::_generators)
        .Optional("improveGenerators", &GameStateModule::_improveGenerators)
        .Optional("prestige", &GameStateModule::_prestige)
        .Optional("temporaryBoost", &GameStateModule::_temporaryBoost)
        .Optional("inAppPurchases", &GameStateModule::_inAppPurchases);
}

template <class TModule>
TModule* GameStateModule::IfListed(TModule* module) const {
    // A module can be referenced here and still be absent from the current scene. Such a module,
    // or the lack of a modules manager, gives null, so callers need only one test.
    return GetModulesManager() && GetModulesManager()->Exists(module) ? module : nullptr;
}

GeneratorsModule* GameStateModule::Generators() const {
    return IfListed(_generators);
}

CurrencyController* GameStateModule::GeneratorsIncomeCurrency() const {
    return Generators() ? _generators->CollectCurrency() : nullptr;
}

GeneralImprovementsModule* GameStateModule::ImproveGenerators() const {
    return IfListed(_improveGenerators);
}

PrestigeModule* GameStateModule::Prestige() const {
    return IfListed(_prestige);
}

TemporaryBoostModule* GameStateModule::TemporaryBoost() const {
    return IfListed(_temporaryBoost);
}

InAppPurchasesModule* GameStateModule::InAppPurchases() const {
    return IfListed(_inAppPurchases);
}

void GameStateModule::Restore() {
    _manager = std::make_unique<GameStateManager>(*this);
    _ftueStateController = std::make_unique<FtueStateController>(*this);
    // Both constructors above read the persistence data, so it may be cleared only after them.
    Persistence().Clear();
}

void GameStateModule::RunInit(Callback callback) {
    _manager->Init();
    _ftueStateController->Init();
    // The callback runs a frame after both Init calls. The Load step is accepted only when no step
    // has been taken yet, so for a returning player this call leaves the flow where it was.
    Routines::OnNextFrame(this, [this, callback] {
        callback();
        // Only now, so that those who waited for this module hear the first step.
        _ftueStateController->RegisterFirstTimeFlowStep(EFirstTimeFlowStep::Load);
    });
}

void GameStateModule::Stop() {
    if (IsSetup()) {
        // The save is written while both controllers are still live. Dispose then clears the
        // manager's events, and the base class stops last.
        Persistence().Save();
        _manager->Dispose();
        _ftueStateController->Dispose();
    }
    PersistentModule::Stop();
}

}
