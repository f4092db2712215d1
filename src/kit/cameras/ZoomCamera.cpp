/*
 * Changes a camera's orthographic size by pinch, direct call or eased automatic zoom. Each route
 * ends in `SetZoom`, which keeps the size within its bounds and raises `OnZoomChange`, from which
 * a draggable camera on the same node recomputes its limits. A running automatic zoom goes before
 * the pinch.
 */
#include "kit/cameras/ZoomCamera.h"

#include "engine/content/Type.h"
#include "kit/easing/EasingCurves.h"
#include "kit/input/PointerInputController.h"

namespace com::Ostavel {

void ZoomCamera::Describe(Type<ZoomCamera>& type) {
    type.Extends<Behaviour>()
        .Field("autoZoomDuration", &ZoomCamera::_autoZoomDuration)
        .Field("pinchToZoomFactor", &ZoomCamera::_pinchToZoomFactor)
        .Field("minZoom", &ZoomCamera::_minZoom)
        .Field("maxZoom", &ZoomCamera::_maxZoom);
}

void ZoomCamera::Initialize() {
    _camera = GetNode().Get<Camera>();
    if (!LateUpdateManager::Contains(this))
        LateUpdateManager::Instance()->Add(this);
}

void ZoomCamera::SetZoom(float value) {
    _camera->SetOrthographicSize(std::clamp(value, _minZoom, _maxZoom));
    // With bounds of 4 and 10, listeners get 1 at the closest zoom and 0.4 at the furthest.
    OnZoomChange.Raise(_minZoom / _camera->OrthographicSize());
}

void ZoomCamera::AutoZoom(float value) {
    _autoZoom = {_camera->OrthographicSize(), std::clamp(value, _minZoom, _maxZoom), Time::Game()};
}

void ZoomCamera::LockZoomThisFrame() {
    // The exchange yields the earlier lock, so a zoom that was already locked is not released at
    // the end of the update.
    _unlockZoomNextFrame |= !std::exchange(_zoomLocked, true);
}

void ZoomCamera::OnLateUpdate() {
    PointerInputController& pointer = *PointerInputController::Instance();
    if (_autoZoom)
        ContinueAutoZoom();
    else if (!_zoomLocked && pointer.IsPinching())
        Zoom(pointer.PinchValue() * _pinchToZoomFactor);
    if (std::exchange(_unlockZoomNextFrame, false))
        _zoomLocked = false;
}

void ZoomCamera::ContinueAutoZoom() {
    const auto [start, destination, startTime] = *_autoZoom;
    const double elapsed = Time::Game() - startTime;
    if (elapsed > _autoZoomDuration) {
        // Reset before `SetZoom`, so that an automatic zoom started by a listener survives.
        _autoZoom.reset();
        SetZoom(destination);
    } else {
        SetZoom(static_cast<float>(EasingCurves::QuadEaseOut(elapsed, start, destination - start, _autoZoomDuration)));
    }
}

}
