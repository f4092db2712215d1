/*
 * Turns the platform's dependency check into a connection state, a stored flag and a pointer to
 * the default app. The waiting callback runs after a failed check too, so whatever follows set-up
 * must look at the state.
 */
#include "framework/core/connections/FirebaseConnection.h"

#include "engine/core/EnumNames.h"
#include "framework/core/log/Log.h"
#include "platform/device/Preferences.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

constexpr std::string_view connectedKey = "FirebaseConnected";

}

void FirebaseConnection::Setup(Callback callback) {
    ConnectsOnSetup(connectedKey) ? Connect(callback) : callback();
}

void FirebaseConnection::Connect() {
    Connect([] {});
}

void FirebaseConnection::Connect(Callback callback) {
    SetConnectState(EConnectState::Connecting);
    const auto onAnswer = [this, callback](EDependencyStatus status) {
        HandleCheck(status);
        callback();
    };
    try {
        Services::Get<IDependencyService>().CheckAndFixDependencies({this, onAnswer});
    } catch (const std::exception& error) {
        // An exception counts as a failed check, and the waiting code still goes on.
        Log::Exception(error);
        SetConnectState(EConnectState::Disconnected);
        callback();
    }
}

void FirebaseConnection::HandleCheck(EDependencyStatus status) {
    if (status != EDependencyStatus::Available) {
        SetConnectState(EConnectState::Disconnected);
        Log::Error("Could not resolve all Firebase dependencies: {0}", NameOf(status));
        return;
    }
    // The app is stored before the state changes, so listeners that hear of Connected find App()
    // set.
    _app = &Services::Get<IDependencyService>().DefaultApp();
    // Only success writes the flag; a failed check leaves it as it was.
    Preferences::SetInt(connectedKey, 1);
    Log::Notice("Firebase connected");
    SetConnectState(EConnectState::Connected);
}

void FirebaseConnection::SetConnectState(EConnectState state) {
    if (std::exchange(_connectState, state) != state)
        OnConnectStateChange.Raise(state);
}

}
