/*
 * Collects the renderers and graphics below a node once, then tests each renderer against the view
 * whenever the camera moves. Graphics get no test of their own: they follow whether at least one
 * renderer was visible.
 */
#include "kit/cameras/DisableOnOutOfCamera.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace com::Ostavel {

void DisableOnOutOfCamera::Start() {
    for (Renderer* renderer : GetNode().GetAllInChildren<Renderer>()) {
        // A canvas is neither switched here nor counted towards `anyVisible`.
        if (!dynamic_cast<Canvas*>(renderer))
            _renderers.emplace_back(renderer);
    }
    std::ranges::copy(GetNode().GetAllInChildren<Graphic>(), std::back_inserter(_graphics));
    _draggableCamera = NodeRef(Camera::Main())->Get<VerticalDraggableCamera>();
    _draggableCamera->OnCameraMove.Subscribe(this, &DisableOnOutOfCamera::Camera_OnCameraMove);
}

void DisableOnOutOfCamera::Camera_OnCameraMove() {
    // With no living renderer left this stays false, and the graphics go off.
    bool anyVisible = false;
    for (Renderer* renderer : _renderers) {
        if (!renderer)
            continue;
        const bool visible = renderer->IsVisibleFrom(_draggableCamera->GetCamera());
        renderer->SetComponentEnabled(visible);
        anyVisible |= visible;
    }
    for (Graphic* graphic : _graphics) {
        if (graphic)
            graphic->SetComponentEnabled(anyVisible);
    }
}

}
