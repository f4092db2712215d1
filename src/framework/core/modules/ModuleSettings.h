#pragma once

#include "engine/content/Resources.h"
#include "framework/core/rules/ICondition.h"

namespace com::Ostavel::HalcyraFramework {

/// The base of every module's authored settings.
class ModuleSettings : public Asset {
public:
    static void Describe(Type<ModuleSettings>& type) { type.Field("initCondition", &ModuleSettings::_initCondition); }

    /// What must be reached before the module initializes; null for at once.
    ICondition* InitCondition() const { return _initCondition.get(); }

private:
    std::shared_ptr<ICondition> _initCondition;
};

}
