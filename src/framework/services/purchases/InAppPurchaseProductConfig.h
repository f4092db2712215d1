/*
 * Reads the JSON document with which InAppPurchaseProduct::InitRemote overrides store ids, turning
 * a text that raises DataError into an empty optional.
 */
#pragma once

#include "engine/content/Type.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

/// The remote document that replaces a catalogue entry's store ids.
struct InAppPurchaseProductConfig {
    struct ProductConfig {
        static void Describe(Type<ProductConfig>& type) {
            type.Field("Default", &ProductConfig::Default).Field("Discount", &ProductConfig::Discount);
        }

        std::string Default;
        std::string Discount;
    };

    static void Describe(Type<InAppPurchaseProductConfig>& type) {
        type.Field("DiscountAvailable", &InAppPurchaseProductConfig::DiscountAvailable)
            .Field("Android", &InAppPurchaseProductConfig::Android)
            .Field("IOs", &InAppPurchaseProductConfig::IOs);
    }

    /// None for a text that is no such document.
    static std::optional<InAppPurchaseProductConfig> Get(std::string_view json) {
        try {
            // Only DataError becomes an empty result; an exception of another kind passes on to
            // the caller.
            return FromJson<std::optional<InAppPurchaseProductConfig>>(json);
        } catch (const DataError&) {
            return std::nullopt;
        }
    }

    // When false, InitRemote switches the entry's discount product off even if Discount carries an
    // id.
    bool DiscountAvailable = false;
    ProductConfig Android;
    ProductConfig IOs;
};

}
