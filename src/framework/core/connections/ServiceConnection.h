#pragma once

#include "engine/content/Resources.h"
#include "engine/core/Event.h"

namespace com::Ostavel::HalcyraFramework {

enum class EConnectMode { AlwaysOnInit, OnInitIfConnectedBefore, Manual };
enum class EConnectState { Disconnected, Connected, Connecting };

/// The sign-in or start-up that an outside service needs before it can be used.
class IServiceConnection {
public:
    virtual ~IServiceConnection() = default;

    virtual EConnectState ConnectState() const = 0;
    bool IsConnected() const { return ConnectState() == EConnectState::Connected; }

    /// For a scene's manager. Invokes `callback` once, whatever the outcome.
    virtual void Setup(Callback callback) = 0;
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;

    Event<EConnectState> OnConnectStateChange;
};

/// The base of the connections that a scene's manager lists.
class ServiceConnection : public Asset, public IServiceConnection {
public:
    static void Describe(Type<ServiceConnection>& type) { type.Field("connectMode", &ServiceConnection::_connectMode); }

protected:
    /// Whether the mode asks for a connection at set-up, given the preference that remembers an earlier one.
    bool ConnectsOnSetup(std::string_view connectedKey) const;

    EConnectMode _connectMode = EConnectMode::AlwaysOnInit;
};

}
