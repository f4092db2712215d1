/*
 * Lets running rules wait for a module and report a missing part.
 */
#include "framework/core/rules/RuleController.h"

#include "engine/core/Diagnostics.h"
#include "framework/core/log/Log.h"
#include "framework/core/modules/Module.h"

namespace com::Ostavel::HalcyraFramework {

void RuleController::WhenInitialized(Module* module, Callback then) {
    if (!Require(module, "module"))
        return;
    if (module->IsInitialized())
        then();
    else
        WatchOnce(module->OnInitialize, std::move(then));
}

bool RuleController::IsReady(const Module* module) {
    return Require(module, "module") && module->IsInitialized();
}

bool RuleController::Require(const void* part, std::string_view what) {
    // The flag is set only when a part is missing, and it limits each controller to one logged
    // error, however often it checks.
    if (!part && !std::exchange(_lacksPart, true))
        Log::Error("The {0} of a {1} does not exist", what, Diagnostics::NameOf(typeid(*this)));
    return part != nullptr;
}

}
