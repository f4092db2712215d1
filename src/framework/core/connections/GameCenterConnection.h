#pragma once

#include "framework/core/connections/ServiceConnection.h"

namespace com::Ostavel::HalcyraFramework {

/// Authenticates the local player. After a failed attempt it no longer tries by itself at start-up.
class GameCenterConnection final : public ServiceConnection {
public:
    EConnectState ConnectState() const override { return _connectState; }

    void Setup(Callback callback) override;
    void Connect() override;
    void Disconnect() override {}

private:
    void Connect(Callback callback);
    void SetConnectState(EConnectState state);

    EConnectState _connectState = EConnectState::Disconnected;
};

}
