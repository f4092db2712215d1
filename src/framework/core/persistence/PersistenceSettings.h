#pragma once

#include "framework/core/modules/ModuleSettings.h"
#include "framework/core/persistence/PersistenceProvider.h"

namespace com::Ostavel::HalcyraFramework::inline Persistence {

/// The base of the settings of every module that has a save file, "<module key>_<version name>.gd".
class PersistenceSettings : public ModuleSettings {
public:
    static void Describe(Type<PersistenceSettings>& type) {
        type.Extends<ModuleSettings>();
        type.Field("persistenceProvider", &PersistenceSettings::_persistenceProvider);
        type.Field("versionName", &PersistenceSettings::_versionName);
    }

    virtual bool UsePersistence() const { return true; }
    const IPersistenceProvider& PersistenceProvider() const { return *_persistenceProvider; }
    /// Changing it starts a new file; only an upgrader reads the old one.
    const std::string& VersionName() const { return _versionName; }

private:
    std::shared_ptr<IPersistenceProvider> _persistenceProvider = std::make_shared<MirefoldPersistenceProvider>();
    std::string _versionName = "1";
};

}
