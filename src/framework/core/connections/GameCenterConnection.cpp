/*
 * Signs the local player in and stores the outcome for the next set-up. Setup takes over an
 * existing sign-in or may start one, while Connect ignores the stored outcome.
 */
#include "framework/core/connections/GameCenterConnection.h"

#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/services/sign_in/ISignInService.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

constexpr std::string_view connectedKey = "GameCenterConnected";

}

void GameCenterConnection::Setup(Callback callback) {
    if (Services::Get<ISignInService>().IsAuthenticated()) {
        SetConnectState(EConnectState::Connected);
        return callback();
    }
    // A missing entry reads as 1, so a first start may try. A stored 0 keeps Setup from trying
    // until a later Connect succeeds.
    const bool failedBefore = Preferences::GetInt(connectedKey, 1) != 1;
    ConnectsOnSetup(connectedKey) && !failedBefore ? Connect(callback) : callback();
}

void GameCenterConnection::Connect() {
    Connect([] {});
}

void GameCenterConnection::Connect(Callback callback) {
    // Being offline ends here without touching the stored outcome, so it does not count as a
    // failed attempt.
    if (_connectState != EConnectState::Disconnected || !Device::IsInternetReachable())
        return callback();
    SetConnectState(EConnectState::Connecting);
    const auto onAnswer = [this, callback](ESignInStatus status) {
        const bool success = status == ESignInStatus::Success;
        SetConnectState(success ? EConnectState::Connected : EConnectState::Disconnected);
        Preferences::SetInt(connectedKey, success ? 1 : 0);
        callback();
    };
    Services::Get<ISignInService>().Authenticate({this, onAnswer});
}

void GameCenterConnection::SetConnectState(EConnectState state) {
    if (std::exchange(_connectState, state) != state)
        OnConnectStateChange.Raise(state);
}

}
