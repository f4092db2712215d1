/*
 * Adds a configured link to the generators module to a controlled, saved module, so that the
 * feature's controller can reach the generators through its context.
 */
#pragma once

#include "framework/core/persistence/ControlledModule.h"
#include "framework/production/generators/GeneratorsModule.h"

namespace com::Ostavel::HalcyraFramework {

/// A saved feature whose controller acts on the generators.
template <class TSettings, class TPersistence, class TController>
class ProgressionModule : public ControlledModule<TSettings, TPersistence, TController> {
    using Base = ControlledModule<TSettings, TPersistence, TController>;

public:
    static void Describe(Type<ProgressionModule>& type) {
        // The word template is required because the type of `type` depends on the class
        // parameters.
        type.template Extends<Base>().Field("generators", &ProgressionModule::_generators);
    }

    // The link must be set in the data before a controller's Init uses it.
    GeneratorsModule& Generators() const { return *_generators; }

private:
    GeneratorsModule* _generators = nullptr;
};

}
