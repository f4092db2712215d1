#pragma once

#include "platform/services/Services.h"

#include <string>

namespace com::Ostavel {

/// Messages sent to this device from outside.
class IPushService {
public:
    struct Message {
        std::string from;
    };

    virtual ~IPushService() = default;

    /// Nothing is delivered before this. The token follows.
    virtual void Register() = 0;

    /// The token addresses this device, so keep it out of logs.
    Event<const std::string&> OnTokenReceived;
    Event<const Message&> OnMessageReceived;
};

}
