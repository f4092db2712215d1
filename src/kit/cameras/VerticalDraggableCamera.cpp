/*
 * Moves the vertical camera together with the scenery tied to it. A late update notes where a
 * touch began, turns the wheel into a glide speed, lets the base class move the camera and then
 * sways the layers by the device's tilt. The base class moves through `MoveAlongAxis`, which
 * bounds the position, shifts the layers and raises `OnCameraMove`.
 */
#include "kit/cameras/VerticalDraggableCamera.h"

#include "engine/animation/Motion.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "kit/input/PointerInputController.h"

namespace com::Ostavel {

void VerticalDraggableCamera::Describe(Type<VerticalDraggableCamera>& type) {
    type.Extends<DraggableCamera>()
        .Field("cameraScreenSoftLimitLength", &VerticalDraggableCamera::_cameraScreenSoftLimitLength)
        .Field("enableDrag", &VerticalDraggableCamera::_enableDrag)
        .Field("wheelSpeed", &VerticalDraggableCamera::_wheelSpeed)
        .Field("accelerometerMultiplier", &VerticalDraggableCamera::_accelerometerMultiplier)
        .Field("accelerometerLimit", &VerticalDraggableCamera::_accelerometerLimit)
        .Field("accelerometerThreshold", &VerticalDraggableCamera::_accelerometerThreshold);
}

void VerticalDraggableCamera::Init() {
    _lastAccelerometerPosition = Input::Acceleration().x;
    Begin(0);
}

void VerticalDraggableCamera::SetEnableDrag(bool enable) {
    _enableDrag = enable;
    if (!enable)
        EndDrag();
}

void VerticalDraggableCamera::AddToParallax(NodeRef layer, float speedMultiplier) {
    // Removing the known entry first keeps a node from being carried twice per move. Entries whose
    // node is gone are dropped on the way.
    std::erase_if(_parallaxMovement, [&](const ParallaxLayer& known) { return !known.node || known.node == &*layer; });
    _parallaxMovement.push_back({&*layer, speedMultiplier});
}

void VerticalDraggableCamera::OnLateUpdate() {
    // Also while locked: the touch that closes a popup may still be down when the lock goes.
    if (PointerInputController& pointer = *PointerInputController::Instance(); pointer.TouchedDown())
        _touchBeganOnUI = pointer.IsTouchingUI();
    FollowWheel();
    DraggableCamera::OnLateUpdate();
    Sway();
}

void VerticalDraggableCamera::MoveAlongAxis(float position) {
    const float from = Position();
    Place(std::min(std::max(position, _softLimits.min - _cameraScreenSoftLimitLength),
                   _softLimits.max + _cameraScreenSoftLimitLength));
    // Measured after `Place`, so the layers stand still while the camera is held at its outer
    // bound.
    ShiftLayers({0, Position() - from});
    OnCameraMove.Raise();
}

void VerticalDraggableCamera::WarnOfOtherAxis() const {
    Log::Warn("[CameraController] You are trying to move camera x or z position!!!");
}

bool VerticalDraggableCamera::CanDrag() const {
    // Both UI tests count: a touch that began on the UI must not drag once it slides off, and a
    // drag that slides onto the UI ends.
    return _enableDrag && !_touchBeganOnUI && !PointerInputController::Instance()->IsTouchingUI();
}

void VerticalDraggableCamera::FollowWheel() {
    const float notches = Input::Wheel();
    if (notches == 0 || !_enableDrag || MovementLocked() || IsAutoMoving())
        return;
    const bool hasRoom = notches > 0 ? Position() < _softLimits.max : Position() > _softLimits.min;
    // Replaces the current speed instead of adding to it: two notches at the default 4 give 8,
    // which the base class glides on in this same update.
    if (hasRoom && !PointerInputController::Instance()->IsOverUI(Input::WheelPosition()))
        Fling(notches * _wheelSpeed);
}

void VerticalDraggableCamera::Sway() {
    const float tilt = std::clamp(Input::Acceleration().x, -_accelerometerLimit, _accelerometerLimit);
    // The stored tilt stays put until the change exceeds the threshold, so slow tilting adds up:
    // at 0.1, going from 0 to 0.06 does nothing, and reaching 0.12 shifts by the whole 0.12.
    if (_accelerometerMultiplier == 0 || std::abs(tilt - _lastAccelerometerPosition) <= _accelerometerThreshold)
        return;
    ShiftLayers({(tilt - std::exchange(_lastAccelerometerPosition, tilt)) * _accelerometerMultiplier, 0});
}

void VerticalDraggableCamera::ShiftLayers(Vector2 move) {
    for (const auto& [node, speedMultiplier] : _parallaxMovement) {
        if (node)
            Motion::Carry(*node, move * speedMultiplier);
    }
}

}
