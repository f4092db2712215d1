/*
 * Creates the location manager during setup and subscribes it during init, calling back after each
 * step so that the start can go on.
 */
#include "framework/production/locations/PrestigeLocationsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {

void PrestigeLocationsSettings::Describe(Type<PrestigeLocationsSettings>& type) {
    type.Extends<ModuleSettings>().Field("locations", &PrestigeLocationsSettings::_locations);
}

void PrestigeLocationsModule::Describe(Type<PrestigeLocationsModule>& type) {
    type.Extends<ConfiguredModule>().Field("prestige", &PrestigeLocationsModule::_prestige);
}

void PrestigeLocationsModule::RunSetup(Callback callback) {
    _manager = std::make_unique<PrestigeLocationsManager>(*this);
    callback();
}

void PrestigeLocationsModule::RunInit(Callback callback) {
    _manager->Init();
    callback();
}

void PrestigeLocationsModule::Stop() {
    ConfiguredModule::Stop();
    // Stop may come before setup has made a manager. The manager is kept afterwards, so Manager()
    // still returns it.
    if (_manager)
        _manager->Dispose();
}

}
