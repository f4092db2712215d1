#pragma once

#include "framework/production/economy/EconomyModule.h"

namespace com::Ostavel::HalcyraFramework::inline Economy {

/// How a stored rule names a currency: by its economy's key and its own.
struct CurrencyReference {
    static void Describe(Type<CurrencyReference>& type) {
        type.Field("economyModule", &CurrencyReference::economyModule).Field("currency", &CurrencyReference::currency);
    }

    CurrencyReference() = default;
    /// The economy is known only once it has been set up.
    explicit CurrencyReference(const CurrencyController* target)
        : economyModule(target && target->Context() ? target->Context()->Key() : ""),
          currency(target ? target->Key() : "") {}

    CurrencyController* Find() const { return EconomyModule::FindCurrency(economyModule, currency); }

    std::string economyModule;
    std::string currency;
};

}
