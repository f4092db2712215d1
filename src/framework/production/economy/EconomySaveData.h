#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace com::Ostavel::HalcyraFramework::inline Economy {

class CurrencyController;
class EconomyModule;

struct CurrencyData {
    auto Fields() { return std::tie(key, ammount); }

    std::optional<std::string> key;
    double ammount = 0;
};

/// The published balances, by key. Entries are never removed or reordered, so those of currencies that this economy
/// does not list survive its saves.
struct EconomySaveData {
    auto Fields() { return std::tie(currencies); }

    /// The first entry with that key, or null.
    CurrencyData* GetCurrencyDataByKey(std::string_view key);
    /// False when the currency has no entry.
    bool SetCurrencyData(const CurrencyController& currency);
    void Fill(EconomyModule& module);

    std::vector<std::optional<CurrencyData>> currencies;
};

}
