/*
 * Values pass through two stages: a fetch fills _fetched from the files, and an activation copies
 * that to _active, which is all that GetValue reads. Activation also saves _active for the next
 * start to load, while _fetched lasts only as long as this object.
 */
#include "platform/services/remote_config/LocalRemoteConfigService.h"

#include "engine/content/Content.h"
#include "engine/core/Time.h"

namespace com::Ostavel {

LocalRemoteConfigService::LocalRemoteConfigService()
    : LocalService("remote-config", {"fails", "pending"}), _active(LoadState<Data>()) {}

void LocalRemoteConfigService::Fetch(double cacheSeconds, Reply<> reply) {
    // Settled at the call, before the delay. With a limit of 60, values 59 seconds old are reused
    // and values 60 seconds old are not. A reused fetch reports Success whatever the faults say.
    const bool isCached = _fetched && Time::Real() - _fetchTime < cacheSeconds;
    _lastFetchStatus = EFetchStatus::Pending;
    Later([=, this] {
        _lastFetchStatus = isCached ? EFetchStatus::Success : Download();
        reply();
    });
}

void LocalRemoteConfigService::Activate(Reply<> reply) {
    Later([=, this] {
        if (_fetched) {
            _active = *_fetched;
            SaveState(_active);
        }
        reply();
    });
}

std::string LocalRemoteConfigService::GetValue(std::string_view key) const {
    const Data* value = _active.Find(key);
    if (!value || value->IsNull())
        return {};
    return value->IsMap() || value->IsList() ? Json::Write(*value) : value->AsText();
}

EFetchStatus LocalRemoteConfigService::Download() {
    if (Has("pending"))
        return EFetchStatus::Pending;
    if (Has("fails") || IsOffline())
        return EFetchStatus::Failure;

    Data values = Data::Map();
    const auto merge = [&values](const Data& document) {
        for (const auto& [key, value] : document.Entries())
            values.Set(key, value);
    };
    if (!ReadJson(Content::DataFolder() / "content/services/remote-config.json", merge) ||
        !ReadJson(File(".json"), merge))
        return EFetchStatus::Failure;

    // Reached only when both reads succeed, so a failed download leaves the earlier values and
    // their time as they were.
    _fetched = std::move(values);
    _fetchTime = Time::Real();
    return EFetchStatus::Success;
}

}
