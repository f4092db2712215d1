#pragma once

#include "platform/services/Services.h"

#include <string>

namespace com::Ostavel {

struct InstallReferrerDetails {
    std::string installReferrer;
};

/// Tells where the player found the game.
class IInstallReferrerService {
public:
    virtual ~IInstallReferrerService() = default;

    /// The answer may be late, empty, or never come.
    virtual void GetDetails(Reply<InstallReferrerDetails> reply) = 0;
};

}
