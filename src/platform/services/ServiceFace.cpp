/*
 * Gives an open face the back key during the input phase, and takes the face off the screen.
 */
#include "platform/services/ServiceFace.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace com::Ostavel {

void ServiceFace::OnCreate() {
    Application::On(FramePhase::Input).Subscribe(this, [this] {
        if (Input::TakeBack())
            Back();
    });
}

bool ServiceFace::Dismiss() {
    // Asked before `Destroy`, so that a repeated call returns false.
    const bool wasOpen = !GetNode().IsBeingDestroyed();
    GetNode().Destroy();
    return wasOpen;
}

}
