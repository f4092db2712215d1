#pragma once

#include "framework/core/connections/ServiceConnection.h"
#include "platform/services/dependencies/IDependencyService.h"

namespace com::Ostavel::HalcyraFramework {

/// Runs the dependency check that analytics and push messages wait for. All instances share one state, which passes
/// through `Connecting` again at every set-up.
class FirebaseConnection final : public ServiceConnection {
public:
    EConnectState ConnectState() const override { return _connectState; }
    /// Null until the first connection.
    const IDependencyService::App* App() const { return _app; }

    void Setup(Callback callback) override;
    void Connect() override;
    void Disconnect() override {}

private:
    void Connect(Callback callback);
    void HandleCheck(EDependencyStatus status);
    void SetConnectState(EConnectState state);

    static inline EConnectState _connectState = EConnectState::Disconnected;
    static inline const IDependencyService::App* _app = nullptr;
};

}
