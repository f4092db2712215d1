/*
 * Decides from the authored mode whether a connection starts at set-up; only a stored value of
 * exactly 1 counts as connected before.
 */
#include "framework/core/connections/ServiceConnection.h"

#include "platform/device/Preferences.h"

namespace com::Ostavel::HalcyraFramework {

bool ServiceConnection::ConnectsOnSetup(std::string_view connectedKey) const {
    return _connectMode == EConnectMode::AlwaysOnInit ||
           (_connectMode == EConnectMode::OnInitIfConnectedBefore && Preferences::GetInt(connectedKey) == 1);
}

}
