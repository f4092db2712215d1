/*
 * Joins the settings, the save data and the controller of the tap events into one module. The
 * settings list the events on offer, and the save data holds the record and the number of plays
 * for each. The controller reads both when it is built.
 */
#pragma once

#include "framework/core/remote/RemoteConfig.h"
#include "framework/production/progression/ProgressionModule.h"
#include "framework/production/tap_events/TapEventsController.h"

namespace com::Ostavel::HalcyraFramework::inline TapEvents {

class TapEventsSettings : public PersistenceSettings {
public:
    static void Describe(Type<TapEventsSettings>& type);
    void ApplyRemoteConfig();

    const std::vector<TapEventModel*>& TapEvents() const { return _tapEvents; }
    /// The seconds for which an event is on offer.
    float Timeout() const { return _timeout; }

private:
    static constexpr float DefaultTimeout = 30;

    // InitializeEvent takes an index into this list, so its order matters to callers.
    std::vector<TapEventModel*> _tapEvents;
    // Read each time an event goes on offer, so a change affects the next offer and not a running
    // one.
    float _timeout = DefaultTimeout;
    bool _useRemoteConfig = false;
    std::string _remoteKey;
    RemoteConfig* _remoteConfig = nullptr;
};

struct TapEventData {
    auto Fields() { return std::tie(key, record, played); }

    // The model's asset name. Saved figures are matched by it and not by position, so the list can
    // be reordered, but a renamed asset starts from zero.
    std::string key;
    int record = 0;
    int played = 0;
};

struct TapEventsSaveData {
    auto Fields() { return std::tie(tapEventsData); }
    void Fill(TapEventsModule& module);

    const TapEventData* GetTapEventDataByKey(std::string_view key) const;

    std::vector<TapEventData> tapEventsData;
};

using TapEventsPersistenceManager = PersistenceManager<TapEventsModule, TapEventsSaveData>;

/// The short tapping games that turn up at the market's entrance.
class TapEventsModule : public ProgressionModule<TapEventsSettings, TapEventsPersistenceManager, TapEventsController> {
protected:
    void Restore() override;
};

}
