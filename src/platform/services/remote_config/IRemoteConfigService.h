#pragma once

#include "platform/services/Services.h"

#include <string>
#include <string_view>

namespace com::Ostavel {

enum class EFetchStatus { Success, Failure, Pending };

/// Texts by key that can be changed without a new release. Fetched values take effect only once activated.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    /// Values fetched less than `cacheSeconds` ago are not fetched again.
    virtual void Fetch(double cacheSeconds, Reply<> reply) = 0;
    virtual EFetchStatus LastFetchStatus() const = 0;
    /// Activated values stay in force over restarts, until the next activation.
    virtual void Activate(Reply<> reply) = 0;

    /// An absent key reads as the empty string.
    virtual std::string GetValue(std::string_view key) const = 0;
};

}
