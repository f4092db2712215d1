#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/core/connections/FirebaseConnection.h"

namespace com::Ostavel::HalcyraFramework::inline Notifications {

/// Registers for push messages once the connection is up, and logs what arrives.
class FirebaseCloudMessaging final : public Behaviour {
public:
    static void Describe(Type<FirebaseCloudMessaging>& type);

private:
    void Start() override;
    void Register();

    FirebaseConnection* _firebase = nullptr;
};

}
