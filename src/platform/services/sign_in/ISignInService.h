#pragma once

#include "platform/services/Services.h"

namespace com::Ostavel {

enum class ESignInStatus { Success, InternalError, Canceled };

/// The player's account with the game services. A sign-in lasts until the process ends.
class ISignInService {
public:
    virtual ~ISignInService() = default;

    virtual bool IsAuthenticated() const = 0;
    /// The attempt the game makes by itself at start-up.
    virtual void Authenticate(Reply<ESignInStatus> reply) = 0;
    /// The attempt the player asks for.
    virtual void ManuallyAuthenticate(Reply<ESignInStatus> reply) = 0;

    virtual void SetDebugLogEnabled(bool enabled) = 0;
};

}
