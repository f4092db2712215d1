#pragma once

#include "framework/core/modules/ModulesManager.h"

/// \file
/// How a scene object waits for the features it shows, usually from its `Start`:
///
///     WhenModulesLoaded(this, &MenuView::Bind);
///     WhenInitialized(this, _economy, &CurrencyView::Bind);
///     WhenInitialized(this, {_cards, _generators}, [this] { Refresh(); });
///
/// The handler runs once: at once if there is nothing to wait for, and never if the owner is gone first.

namespace com::Ostavel::HalcyraFramework {

/// Waits for the current scene's manager to load, and then for each module to initialize. A module that is never
/// initialized in this scene, such as a completed tutorial, keeps the handler from ever running.
void WhenAllReady(Tracked* owner, std::vector<Module*> modules, Callback handler);

template <std::derived_from<Tracked> Owner, class Handler>
void WhenInitialized(Owner* owner, std::initializer_list<Module*> modules, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>)
        WhenAllReady(owner, modules, std::bind_front(handler, owner));
    else
        WhenAllReady(owner, modules, std::move(handler));
}

template <std::derived_from<Tracked> Owner, class Handler>
void WhenInitialized(Owner* owner, Module* module, Handler handler) {
    WhenInitialized(owner, std::initializer_list<Module*>{module}, std::move(handler));
}

template <std::derived_from<Tracked> Owner, class Handler>
void WhenModulesLoaded(Owner* owner, Handler handler) {
    WhenInitialized(owner, std::initializer_list<Module*>{}, std::move(handler));
}

}
