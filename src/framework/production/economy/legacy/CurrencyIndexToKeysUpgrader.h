#pragma once

#include "framework/core/modules/Upgrader.h"
#include "framework/production/economy/EconomyModule.h"

#include <filesystem>

namespace com::Ostavel::Mirefold::Deprecated {

/// Balances by their currency's position in the economy's settings.
struct EconomySaveData_v2 {
    auto Fields() { return std::tie(currenciesValues); }

    std::vector<double> currenciesValues;
};

/// Turns "Economy_1.gd", which holds balances by position, into "Economy_2.gd", and keeps the old file as a backup.
class CurrencyIndexToKeysUpgrader final : public HalcyraFramework::Upgrader {
public:
    static void Describe(Type<CurrencyIndexToKeysUpgrader>& type);

    int TotalSteps() const override { return 1; }
    void Upgrade(Callback callback) override;

private:
    Routine Run(Callback callback);
    bool Convert(const std::filesystem::path& oldFile, const std::filesystem::path& newFile) const;

    std::shared_ptr<HalcyraFramework::IPersistenceProvider> _economyV1Provider =
        std::make_shared<HalcyraFramework::MirefoldPersistenceProvider>();
    HalcyraFramework::EconomyModule* _economyModule = nullptr;
};

}
