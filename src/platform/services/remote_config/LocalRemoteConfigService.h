#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/remote_config/IRemoteConfigService.h"

namespace com::Ostavel {

/// The local service "remote-config". Faults: "fails", "pending".
///
/// A fetch reads the game's "content/services/remote-config.json" and then, key by key over it, the data folder's
/// "services/remote-config.json". A value that is an object or a list is handed over as JSON text.
class LocalRemoteConfigService final : public IRemoteConfigService, public LocalService {
public:
    LocalRemoteConfigService();

    void Fetch(double cacheSeconds, Reply<> reply) override;
    EFetchStatus LastFetchStatus() const override { return _lastFetchStatus; }
    void Activate(Reply<> reply) override;

    std::string GetValue(std::string_view key) const override;

private:
    EFetchStatus Download();

    Data _active;
    std::optional<Data> _fetched;
    double _fetchTime = 0;
    EFetchStatus _lastFetchStatus = EFetchStatus::Pending;
};

}
