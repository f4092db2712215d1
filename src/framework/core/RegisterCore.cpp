/*
 * Enters the framework core's types in the engine's type registry, group by group, and then has
 * the rules enter theirs. A core type that content is to name belongs in one of these lists.
 */
#include "framework/core/RegisterCore.h"

#include "framework/core/connections/FirebaseConnection.h"
#include "framework/core/connections/GameCenterConnection.h"
#include "framework/core/connections/GooglePlayGamesConnection.h"
#include "framework/core/modules/ModulesManager.h"
#include "framework/core/persistence/PersistenceSettings.h"
#include "framework/core/remote/RemoteConfig.h"
#include "framework/core/rules/RegisterRules.h"
#include "framework/core/scenes/Bootstrap.h"
#include "framework/core/scenes/LoadingProgress.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/update/PauseManager.h"
#include "framework/core/update/UpdateManager.h"

namespace com::Ostavel::HalcyraFramework {

void RegisterCore() {
    Types::Register<Bootstrap, Scene, ModulesManager, ModuleSettings>();
    Types::Register<LoadingProgressBar, LoadingProgressText>();
    Types::Register<UpdateManager, LateUpdateManager, FixedUpdateManager, PauseManager>();
    Types::Register<PersistenceSettings, MsgPackPersistenceProvider, MsgPackWithVersionPersistenceProvider>();
    // GooglePlayGamesConnection describes a field of its own, callbackWaitForConnect; the other
    // two declare no Describe.
    Types::Register<FirebaseConnection, GameCenterConnection, GooglePlayGamesConnection>();
    Types::Register<RemoteConfig, FirebaseRemoteConfigProvider>();
    // The rules keep their own list, so a new rule does not need a line here.
    RegisterRules();
}

}
