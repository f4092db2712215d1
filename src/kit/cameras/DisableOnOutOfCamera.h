#pragma once

#include "kit/cameras/VerticalDraggableCamera.h"

namespace com::Ostavel {

class Graphic;
class Renderer;

/// Switches off each renderer below its node while the tower's camera cannot see it, and all the graphics while it
/// sees none of them. It looks after what was there when it started, from the camera's next move on.
class DisableOnOutOfCamera : public Behaviour {
    void Start() override;
    void Camera_OnCameraMove();

    Handle<VerticalDraggableCamera> _draggableCamera;
    std::vector<Handle<Renderer>> _renderers;
    std::vector<Handle<Graphic>> _graphics;
};

}
