/*
 * Converts a save that lists balances by position into one that lists them by key. The routine
 * writes the new file first, moves the old one aside a frame later and then calls back, also when
 * there was nothing to convert.
 */
#include "framework/production/economy/legacy/CurrencyIndexToKeysUpgrader.h"

#include "framework/core/log/Log.h"
#include "platform/files/DataFolder.h"

namespace com::Ostavel::Mirefold::Deprecated {

using namespace HalcyraFramework;

void CurrencyIndexToKeysUpgrader::Describe(Type<CurrencyIndexToKeysUpgrader>& type) {
    type.Field("economyV1Provider", &CurrencyIndexToKeysUpgrader::_economyV1Provider)
        .Field("economyModule", &CurrencyIndexToKeysUpgrader::_economyModule);
}

void CurrencyIndexToKeysUpgrader::Upgrade(Callback callback) {
    Routines::Run(this, Run(std::move(callback)));
}

Routine CurrencyIndexToKeysUpgrader::Run(Callback callback) {
    const std::filesystem::path oldFile = DataFolder::Path() / "Economy_1.gd";
    const std::filesystem::path newFile = DataFolder::Path() / "Economy_2.gd";
    // A new file that already exists is left alone, so balances saved since a conversion are kept.
    // When Convert returns false, the old file stays in place for a later run.
    if (Files::Exists(oldFile) && !Files::Exists(newFile) && Convert(oldFile, newFile)) {
        co_await NextFrame();
        try {
            Files::Rename(oldFile, DataFolder::Path() / "Economy_1.gd.bak");
        } catch (const std::exception& error) {
            // The upgrade still counts as done: the new file exists by now, so the next run skips
            // the conversion even with the old file in place.
            Log::Error("Could not move {0} aside: {1}", oldFile.string(), error.what());
        }
    }
    callback();
}

bool CurrencyIndexToKeysUpgrader::Convert(const std::filesystem::path& oldFile,
                                          const std::filesystem::path& newFile) const {
    const std::vector<double> balances = _economyV1Provider->LoadData<EconomySaveData_v2>(oldFile).currenciesValues;
    const EconomySettings& settings = _economyModule->Settings();
    EconomySaveData data;
    for (const CurrencyController* currency : settings.Currencies()) {
        // One entry is added per currency, so the size is also the currency's position. With
        // balances of 120 and 5 and three currencies, the third gets its starting value; surplus
        // balances are dropped.
        const size_t index = data.currencies.size();
        const double balance = index < balances.size() ? balances[index] : currency->Model().StartingValue();
        data.currencies.push_back(CurrencyData{currency->Key(), balance});
    }
    // Written through the economy's current provider, not the one that read the old file. The
    // currencies in memory are not touched.
    return settings.PersistenceProvider().SaveData(data, newFile);
}

}
