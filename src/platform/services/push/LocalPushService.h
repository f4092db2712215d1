#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/push/IPushService.h"

namespace com::Ostavel {

/// The local service "push". Each time "message" is switched on, one message arrives.
class LocalPushService final : public IPushService, public LocalService {
public:
    LocalPushService() : LocalService("push", {"message"}) {}

    void Register() override;

private:
    Routine Deliver();

    RoutineHandle _delivery;
};

}
