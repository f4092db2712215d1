/*
 * Fetches the configuration, activates it if the fetch succeeded, then runs the callback. A failed
 * fetch runs the callback too, without activating, so being called does not mean new values.
 */
#include "framework/core/remote/FirebaseRemoteConfigProvider.h"

#include "framework/core/log/Log.h"

namespace com::Ostavel::HalcyraFramework {

void FirebaseRemoteConfigProvider::FetchConfig(Callback callback) {
    constexpr double cacheSeconds = 60;
    // ActivateFetched calls it unchecked, so an empty one becomes a no-op here.
    if (!callback)
        callback = [] {};
    _remoteConfig = &Services::Get<IRemoteConfigService>();
    _remoteConfig->Fetch(cacheSeconds, {this, [this, callback] { ActivateFetched(callback); }});
}

void FirebaseRemoteConfigProvider::ActivateFetched(const Callback& callback) {
    if (_remoteConfig->LastFetchStatus() != EFetchStatus::Success)
        return callback();
    Log::Notice("Config fetched");
    const auto onActivated = [callback] {
        Log::Notice("Config activated");
        callback();
    };
    _remoteConfig->Activate({this, onActivated});
}

std::string FirebaseRemoteConfigProvider::GetStringValue(std::string_view paramKey) const {
    // Set when a fetch starts, not when it ends, so this catches only reads before the first
    // FetchConfig.
    if (!_remoteConfig)
        throw std::runtime_error("the remote configuration has not been fetched yet");
    return _remoteConfig->GetValue(paramKey);
}

}
