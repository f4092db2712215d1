/*
 * Writes the published balance of each listed currency into the save: the entry with its key is
 * updated in place, and a missing one is appended, so filling again adds no duplicates.
 */
#include "framework/production/economy/EconomySaveData.h"

#include "framework/production/economy/EconomyModule.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

CurrencyData* EconomySaveData::GetCurrencyDataByKey(std::string_view key) {
    // Empty entries and entries without a key never match.
    const auto found = std::ranges::find_if(currencies, [key](const auto& data) { return data && data->key == key; });
    // Points into the vector, so it must not be kept once an entry is added.
    return found == currencies.end() ? nullptr : &**found;
}

bool EconomySaveData::SetCurrencyData(const CurrencyController& currency) {
    CurrencyData* data = GetCurrencyDataByKey(currency.Key());
    if (data)
        data->ammount = currency.Value();
    return data != nullptr;
}

void EconomySaveData::Fill(EconomyModule& module) {
    for (const CurrencyController* currency : module.Settings().Currencies()) {
        if (!SetCurrencyData(*currency))
            currencies.push_back(CurrencyData{currency->Key(), currency->Value()});
    }
}

}
