/*
 * Registering raises the token and starts a single endless routine that turns each switch-on of
 * "message" into one delivery.
 */
#include "platform/services/push/LocalPushService.h"

namespace com::Ostavel {

void LocalPushService::Register() {
    Later([this] {
        if (!IsOffline())
            OnTokenReceived.Raise("local-device-token");
        // A repeated Register raises the token again, but a second routine would deliver every
        // message twice.
        if (!_delivery.IsRunning())
            _delivery = Routines::Run(this, Deliver()).Unpausable();
    });
}

Routine LocalPushService::Deliver() {
    while (true) {
        co_await Until([this] { return Has("message") && !IsOffline(); });
        OnMessageReceived.Raise({"marsh-post"});
        co_await Until([this] { return !Has("message"); });
    }
}

}
