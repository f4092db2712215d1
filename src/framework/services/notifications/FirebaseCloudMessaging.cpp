/*
 * Waits for the Firebase connection, then listens to the push service and registers with it. Start
 * dereferences the connection, so the field has to be set.
 */
#include "framework/services/notifications/FirebaseCloudMessaging.h"

#include "framework/core/log/Log.h"
#include "framework/services/WhenConnected.h"
#include "platform/services/push/IPushService.h"

namespace com::Ostavel::HalcyraFramework::inline Notifications {

void FirebaseCloudMessaging::Describe(Type<FirebaseCloudMessaging>& type) {
    type.Extends<Behaviour>().Field("firebase", &FirebaseCloudMessaging::_firebase);
}

void FirebaseCloudMessaging::Start() {
    WhenConnected(this, *_firebase, [this] { Register(); });
}

void FirebaseCloudMessaging::Register() {
    IPushService& push = Services::Get<IPushService>();
    // Both handlers are in place before Register, so a token or message that arrives at once is
    // logged too.
    push.OnTokenReceived.Subscribe(this, [] { Log::Notice("Firebase messaging token received"); });
    push.OnMessageReceived.Subscribe(this, [](const IPushService::Message& message) {
        Log::Notice("Firebase Message received from {0}", message.from);
    });
    push.Register();
}

}
