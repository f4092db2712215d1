/*
 * Signs the player in, by itself at set-up or on request through Connect, and reports the state to
 * listeners. The service's answers to both end in HandleSignIn, which sets the state and, on
 * success, the stored flag.
 */
#include "framework/core/connections/GooglePlayGamesConnection.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Routines.h"
#include "framework/core/log/Log.h"
#include "platform/device/Preferences.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

constexpr std::string_view connectedKey = "GooglePlayGamesConnected";
constexpr double announcementDelay = 0.1;

}

void GooglePlayGamesConnection::Describe(Type<GooglePlayGamesConnection>& type) {
    type.Extends<ServiceConnection>().Field("callbackWaitForConnect",
                                            &GooglePlayGamesConnection::_callbackWaitForConnect);
}

void GooglePlayGamesConnection::Setup(Callback callback) {
    // A second Setup only runs its callback and asks the service nothing.
    if (std::exchange(_isSetup, true))
        return callback();
    auto& service = Services::Get<ISignInService>();
    service.SetDebugLogEnabled(true);
    if (!ConnectsOnSetup(connectedKey) || _connectState != EConnectState::Disconnected)
        return callback();

    SetConnectState(EConnectState::Connecting);
    const auto onAnswer = [this, callback](ESignInStatus status) {
        HandleSignIn(status);
        // With the field on, set-up waits for the answer, good or bad. With it off, the callback
        // runs right after the request, and the outcome is told by the event alone.
        if (_callbackWaitForConnect)
            callback();
    };
    service.Authenticate({this, onAnswer});
    if (!_callbackWaitForConnect)
        callback();
}

void GooglePlayGamesConnection::Connect() {
    if (_connectState != EConnectState::Disconnected)
        return;
    auto& service = Services::Get<ISignInService>();
    // The service may have signed the player in already; then no request is made.
    if (service.IsAuthenticated())
        return SetConnectState(EConnectState::Connected);
    SetConnectState(EConnectState::Connecting);
    service.ManuallyAuthenticate({this, &GooglePlayGamesConnection::HandleSignIn});
}

void GooglePlayGamesConnection::Disconnect() {
    throw std::logic_error("You cannot disconnect from Google Play Games");
}

void GooglePlayGamesConnection::HandleSignIn(ESignInStatus status) {
    if (status == ESignInStatus::Success) {
        SetConnectState(EConnectState::Connected);
        Preferences::SetInt(connectedKey, 1);
    } else {
        // Unlike in GameCenterConnection, a failure leaves the stored flag as it was.
        Log::Warn("Google Play SignInStatus is {0}", NameOf(status));
        SetConnectState(EConnectState::Disconnected);
    }
}

void GooglePlayGamesConnection::SetConnectState(EConnectState state) {
    if (std::exchange(_connectState, state) == state)
        return;
    Log::Notice(NameOf(state));
    // Connecting is told at once, the other states after the delay, though ConnectState() has
    // changed already. The delayed call reads the state when it runs, so listeners get the newest
    // one, not necessarily the one set here.
    if (state == EConnectState::Connecting)
        OnConnectStateChange.Raise(state);
    else
        Routines::After(this, announcementDelay, [this] { OnConnectStateChange.Raise(_connectState); });
}

}
