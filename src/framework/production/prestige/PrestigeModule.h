#pragma once

#include "framework/production/prestige/PrestigeController.h"
#include "framework/production/prestige/PrestigeSettings.h"
#include "framework/production/progression/ProgressionModule.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {

struct PrestigeSaveData {
    auto Fields() { return std::tie(prestigeCount, currentExchangeCurrency, lastPrestigeCurrency); }
    void Fill(PrestigeModule& module);

    /// Negative in a new game.
    int prestigeCount = -1;
    /// Despite its name, the prestige currency gathered so far.
    double currentExchangeCurrency = 0;
    double lastPrestigeCurrency = 0;
};

using PrestigePersistenceManager = PersistenceManager<PrestigeModule, PrestigeSaveData>;

/// The long loop: opening a franchise starts the shops over, with more clients to multiply their income.
class PrestigeModule : public ProgressionModule<PrestigeSettings, PrestigePersistenceManager, PrestigeController> {
public:
    CurrencyController* PrestigeCurrency() const { return Settings().PrestigeCurrency(); }
    CurrencyController* ExchangeCurrency() const { return Settings().ExchangeCurrency(); }
};

}
