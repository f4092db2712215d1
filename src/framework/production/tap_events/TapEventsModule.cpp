/*
 * Loads the settings of the tap events, lets a remote value replace the offer time, and converts
 * the players' figures to and from saved entries.
 */
#include "framework/production/tap_events/TapEventsModule.h"

namespace com::Ostavel::HalcyraFramework::inline TapEvents {

void TapEventsSettings::Describe(Type<TapEventsSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("tapEvents", &TapEventsSettings::_tapEvents)
        .Field("timeout", &TapEventsSettings::_timeout)
        .Field("useRemoteConfig", &TapEventsSettings::_useRemoteConfig)
        .Field("remoteKey", &TapEventsSettings::_remoteKey)
        .Optional("remoteConfig", &TapEventsSettings::_remoteConfig);
}

// With the remote key "tap" this reads "tap_timeout", passing the constant default along as the
// fallback. A key that is empty or only white space leaves the authored timeout in place.
void TapEventsSettings::ApplyRemoteConfig() {
    const bool hasKey = _remoteKey.find_first_not_of(" \t\r\n") != std::string::npos;
    if (_useRemoteConfig && _remoteConfig && hasKey)
        _timeout = _remoteConfig->GetFloatValue(_remoteKey + "_timeout", DefaultTimeout);
}

void TapEventsSaveData::Fill(TapEventsModule& module) {
    // Clearing first keeps a repeated save from holding an event twice.
    tapEventsData.clear();
    for (const TapEventModel* model : module.Settings().TapEvents())
        tapEventsData.push_back({model->Key(), model->Record(), model->Played()});
}

// The pointer leads into the vector, so it must not be kept across a Fill. Null means that nothing
// was saved for that key.
const TapEventData* TapEventsSaveData::GetTapEventDataByKey(std::string_view key) const {
    const auto found = std::ranges::find(tapEventsData, key, &TapEventData::key);
    return found == tapEventsData.end() ? nullptr : &*found;
}

void TapEventsModule::Restore() {
    ProgressionModule::Restore();
    Settings().ApplyRemoteConfig();
}

}
