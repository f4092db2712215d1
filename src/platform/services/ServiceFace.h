#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"

namespace com::Ostavel {

/// What a local service draws over the game: an advert, a sheet, a list. As on a phone it belongs to no scene, runs
/// while the game is frozen and keeps the back key to itself. Its template starts from "services/ServiceFace".
class ServiceFace : public Behaviour {
public:
    template <std::derived_from<ServiceFace> Face>
    static Face& Open(std::string_view templateName) {
        return Prefab::Named(templateName).Instantiate<Face>(Scenes::Persistent());
    }

protected:
    /// An override must call this one.
    void OnCreate() override;
    virtual void Back() { Dismiss(); }
    /// Takes it off the screen. False when that had been done already.
    bool Dismiss();
};

}
