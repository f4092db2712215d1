#pragma once

#include "framework/core/connections/ServiceConnection.h"

namespace com::Ostavel::HalcyraFramework {

/// Calls `then` now, or when the connection is next connected; never if the owner is gone first.
inline void WhenConnected(Tracked* owner, IServiceConnection& connection, Callback then) {
    if (connection.IsConnected())
        return then();
    connection.OnConnectStateChange.SubscribeOnce(owner, [=, &connection] { WhenConnected(owner, connection, then); });
}

}
