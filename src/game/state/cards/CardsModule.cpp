/*
 * Ties the set manager into the start and stop of a progression module.
 */
#include "game/state/cards/CardsModule.h"

#include "framework/production/prestige/PrestigeModule.h"
#include "framework/production/tap_events/TapEventsModule.h"

namespace com::Ostavel::Mirefold {

void CardsModule::Describe(Type<CardsModule>& type) {
    type.Extends<ProgressionModule>()
        .Optional("prestige", &CardsModule::_prestige)
        .Optional("tapEvents", &CardsModule::_tapEvents);
}

void CardsModule::Restore() {
    // Replacing the manager locks every set again; RunInit opens those whose conditions allow it.
    _manager = std::make_unique<CardsManager>(Settings());
    ProgressionModule::Restore();
}

void CardsModule::RunInit(Callback callback) {
    _manager->Init();
    Controller().Init();
    Routines::OnNextFrame(this, std::move(callback));
}

void CardsModule::Stop() {
    // There is no manager yet if the module stops before its first Restore.
    if (_manager)
        _manager->Dispose();
    ProgressionModule::Stop();
}

}
