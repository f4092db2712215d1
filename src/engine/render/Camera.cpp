/*
 * Keeps the enabled cameras in the order in which they were enabled, picks the main one from them
 * on each request, and converts between screen points and world units.
 */
#include "engine/render/Camera.h"

#include "engine/content/Type.h"

namespace com::Ostavel {
namespace {

/// Oldest first.
std::vector<Camera*> enabledCameras;

Rect ViewAround(Vector2 center, float halfHeight) {
    return Rect::Around(center, ScreenSize * (2 * halfHeight / ScreenSize.y));
}

}

void Camera::Describe(Type<Camera>& type) {
    type.Extends<Component>();
    type.Field("size", &Camera::_orthographicSize)
        .Field("depth", &Camera::_depth)
        .Field("background", &Camera::_background);
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : enabledCameras) {
        // Equality lets a later camera replace an earlier one of the same depth.
        if (!main || camera->_depth >= main->_depth)
            main = camera;
    }
    return main;
}

Rect Camera::MainView() {
    const Camera* main = Main();
    return main ? main->View() : ViewAround({}, DefaultSize);
}

Rect Camera::View() const {
    return ViewAround(GetNode().Position(), _orthographicSize);
}

Vector2 Camera::ScreenToWorld(Vector2 screen) const {
    return GetNode().Position() + (screen - ScreenSize / 2) * (2 * _orthographicSize / ScreenSize.y);
}

Vector2 Camera::WorldToScreen(Vector2 world) const {
    // The inverse of ScreenToWorld: at size 2.4 one world unit is 400 points.
    return ScreenSize / 2 + (world - GetNode().Position()) * (ScreenSize.y / (2 * _orthographicSize));
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

}
