#pragma once

#include "framework/production/locations/PrestigeLocationsManager.h"
#include "framework/production/prestige/PrestigeModule.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {

class PrestigeLocationsSettings : public ModuleSettings {
public:
    static void Describe(Type<PrestigeLocationsSettings>& type);

    /// In the order they are played.
    const std::vector<Location*>& Locations() const { return _locations; }

private:
    std::vector<Location*> _locations;
};

/// The markets that prestiges move the player through. It saves nothing: all follows from the prestige count.
class PrestigeLocationsModule : public ConfiguredModule<PrestigeLocationsSettings> {
public:
    static void Describe(Type<PrestigeLocationsModule>& type);

    PrestigeModule& Prestige() const { return *_prestige; }
    /// Throws before the first setup.
    PrestigeLocationsManager& Manager() const { return *Handle<PrestigeLocationsManager>(_manager.get()); }

protected:
    void RunSetup(Callback callback) override;
    void RunInit(Callback callback) override;
    void Stop() override;

private:
    PrestigeModule* _prestige = nullptr;
    std::unique_ptr<PrestigeLocationsManager> _manager;
};

}
