#pragma once

#include "framework/core/persistence/PersistentModule.h"
#include "framework/services/purchases/InAppPurchasesSaveData.h"
#include "framework/services/purchases/InAppPurchasesSettings.h"
#include "framework/services/purchases/discounts/InAppPurchasesDiscountsController.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

using InAppPurchasesPersistenceManager = PersistenceManager<InAppPurchasesModule, InAppPurchasesSaveData>;

/// Sells the catalogue for money. It is initialized once the first attempt to reach the store has ended either way,
/// and the connection outlives scenes.
class InAppPurchasesModule final : public PersistentModule<InAppPurchasesSettings, InAppPurchasesPersistenceManager> {
public:
    IInAppPurchasesProvider& Controller() const { return Settings().Provider(); }
    /// Exists from the setup on, and is replaced in each later scene.
    InAppPurchasesDiscountsController& DiscountsController() const;

private:
    ICondition* InitCondition() const override { return nullptr; }
    EModuleUnloadMode UnloadModeWhenModuleExists() const override { return EModuleUnloadMode::Stop; }
    EModuleUnloadMode UnloadModeWhenModuleNotExists() const override { return EModuleUnloadMode::None; }

    void RunSetup(Callback callback) override;
    void RunInit(Callback callback) override;
    void Stop() override;

    void CreateDiscountsController();
    void FinishInit();
    void StopWaitingForStore();

    std::unique_ptr<InAppPurchasesDiscountsController> _discountsController;
    Callback _onInit;
    bool _wasStopped = false;
};

}
