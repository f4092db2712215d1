/*
 * Finds the first thing that is not ready, subscribes once to its event, and repeats the whole
 * search when that is raised.
 */
#include "framework/core/modules/When.h"

#include "engine/core/Diagnostics.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

/// The event to wait for next, or null when all is ready.
Event<>* FindObstacle(const std::vector<Module*>& modules) {
    if (ModulesManager* manager = ModulesManager::Current(); manager && !manager->IsLoaded())
        return &manager->OnLoadComplete;
    for (Module* module : modules) {
        if (!module)
            throw std::invalid_argument("cannot wait for a module that was not assigned");
        if (!module->IsInitialized())
            return &module->OnInitialize;
    }
    return nullptr;
}

}

void WhenAllReady(Tracked* owner, std::vector<Module*> modules, Callback handler) {
    // With modules A and B both pending, A's event leads to a new search, which then waits for B.
    if (Event<>* obstacle = FindObstacle(modules))
        obstacle->SubscribeOnce(owner, [=] { WhenAllReady(owner, modules, handler); });
    else
        Diagnostics::Guarded(handler);
}

}
