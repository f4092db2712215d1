/*
 * Holds the currencies that an economy works through when it restores, publishes and saves, and
 * finds one by key with a linear search. Their order matters beyond publishing, as the upgrader
 * matches old balances to currencies by position.
 */
#pragma once

#include "framework/core/persistence/PersistenceSettings.h"
#include "framework/production/economy/CurrencyController.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

/// An economy's currencies, in the order they publish.
class EconomySettings final : public PersistenceSettings {
public:
    static void Describe(Type<EconomySettings>& type) {
        type.Extends<PersistenceSettings>().Field("currencies", &EconomySettings::_currencies);
    }

    const std::vector<CurrencyController*>& Currencies() const { return _currencies; }
    /// Null when there is none.
    CurrencyController* GetCurrency(std::string_view key) const {
        // Key reads the currency's model, so each listed currency needs one. With equal keys the
        // first wins.
        const auto found = std::ranges::find(_currencies, key, &CurrencyController::Key);
        return found == _currencies.end() ? nullptr : *found;
    }

private:
    std::vector<CurrencyController*> _currencies;
};

}
