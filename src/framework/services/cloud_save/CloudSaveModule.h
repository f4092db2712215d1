#pragma once

#include "framework/core/time/DateTime.h"
#include "framework/services/ProviderModule.h"
#include "platform/files/Files.h"

namespace com::Ostavel::HalcyraFramework::inline CloudSave {

class CloudSaveModule;

struct CloudSaveMeta {
    std::string Name;
    std::string Description;
    DateTime SaveTime;
    /// In seconds.
    float TotalTimePlayed = 0;
};

/// Keeps archives of the save files in named slots of the player's account. Each request signs the player in if need
/// be and ends in its event, perhaps before it returns; the first argument says whether it succeeded.
class ICloudSaveProvider : public Object {
public:
    // For the module. `Dispose` drops the events' subscribers.
    virtual void Setup(CloudSaveModule& context) = 0;
    virtual void Init() = 0;
    virtual void Dispose() = 0;

    /// In seconds, over all runs.
    virtual float TotalTimePlayed() const = 0;
    /// Once a loaded game is in place, its played time becomes the player's and is stored at once. A load alone
    /// changes nothing, since its data may yet be refused.
    virtual void TakeTimePlayed(const CloudSaveMeta& game) = 0;

    virtual void FetchAllGames() = 0;
    virtual void LoadGame(const std::string& name) = 0;
    /// Of `game`, only the name and the description are stored.
    virtual void SaveGame(const CloudSaveMeta& game, const Bytes& data) = 0;
    virtual void DeleteGame(const std::string& name) = 0;

    Event<bool, const std::vector<CloudSaveMeta>&> OnFetch;
    /// The data is as the service gave it: it may be empty or damaged.
    Event<bool, const CloudSaveMeta&, const Bytes&> OnLoad;
    Event<bool, const CloudSaveMeta&> OnSave;
    Event<bool> OnDelete;
};

struct CloudSaveSettings final : Asset {
    static void Describe(Type<CloudSaveSettings>& type) {
        type.Field("androidProvider", &CloudSaveSettings::androidProvider)
            .Field("saveGameName", &CloudSaveSettings::saveGameName);
    }

    bool IsEnabled() const { return androidProvider != nullptr; }

    std::shared_ptr<ICloudSaveProvider> androidProvider;
    std::string saveGameName;
};

/// Lets the player carry the game to another device.
class CloudSaveModule final : public ProviderModule<CloudSaveModule, CloudSaveSettings, ICloudSaveProvider> {};

}
