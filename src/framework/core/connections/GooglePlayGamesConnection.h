#pragma once

#include "framework/core/connections/ServiceConnection.h"
#include "platform/services/sign_in/ISignInService.h"

namespace com::Ostavel::HalcyraFramework {

/// Signs in to the game services: by itself at the first set-up of the process, or when the player asks.
/// `Connecting` is announced at once, every other state a tenth of a second late.
class GooglePlayGamesConnection final : public ServiceConnection {
public:
    static void Describe(Type<GooglePlayGamesConnection>& type);

    EConnectState ConnectState() const override { return _connectState; }

    void Setup(Callback callback) override;
    void Connect() override;
    /// The service has no sign-out, so this throws.
    void Disconnect() override;

private:
    void HandleSignIn(ESignInStatus status);
    void SetConnectState(EConnectState state);

    /// Whether loading waits for the automatic sign-in.
    bool _callbackWaitForConnect = false;
    EConnectState _connectState = EConnectState::Disconnected;
    bool _isSetup = false;
};

}
