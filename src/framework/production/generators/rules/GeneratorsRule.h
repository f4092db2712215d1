#pragma once

#include "framework/production/generators/GeneratorsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

/// A rule of any family that concerns the generators of one module.
template <class Family>
class GeneratorsRule : public Family {
public:
    static void Describe(Type<GeneratorsRule>& type) {
        type.Field("generatorsModule", &GeneratorsRule::_generatorsModule);
    }

    /// Null when a stored rule named a module that does not exist.
    GeneratorsModule* GetGeneratorsModule() const { return _generatorsModule; }

protected:
    GeneratorsModule* _generatorsModule = nullptr;
};

}
