/*
 * Drives a camera along the one axis that the member pointer `_axis` selects. A late update
 * continues an automatic move if there is one, otherwise handles a drag, and failing that lets the
 * camera glide on its remaining `_speed`. They move through the virtual `MoveAlongAxis`, where a
 * subclass decides how far the camera may really go before it calls `Place`. `Begin` has to come
 * first, since it computes the soft limits and joins the late updates.
 */
#include "kit/cameras/DraggableCamera.h"

#include "kit/cameras/ZoomCamera.h"
#include "kit/easing/EasingCurves.h"
#include "kit/input/PointerInputController.h"

namespace com::Ostavel {
namespace {

float SignOf(float speed) {
    return speed >= 0 ? 1 : -1;
}

}

void DraggableCamera::Describe(Type<DraggableCamera>& type) {
    type.Extends<Behaviour>()
        .Field("cameraScreenMoveMargin", &DraggableCamera::_cameraScreenMoveMargin)
        .Field("minPosition", &DraggableCamera::_minPosition)
        .Field("maxPosition", &DraggableCamera::_maxPosition)
        .Field("maxSpeed", &DraggableCamera::_maxSpeed)
        .Field("translationSpeed", &DraggableCamera::_translationSpeed)
        .Field("acceleration", &DraggableCamera::_acceleration)
        .Field("elasticity", &DraggableCamera::_elasticity)
        .Field("autoMoveDuration", &DraggableCamera::_autoMoveDuration);
}

Camera& DraggableCamera::GetCamera() const {
    return *Handle<Camera>(GetNode().Get<Camera>());
}

void DraggableCamera::SetMovementLocked(bool locked) {
    _movementLocked = locked;
    // `_speed` is kept, so a glide that the lock interrupts goes on after the unlock.
    if (locked)
        EndDrag();
}

void DraggableCamera::LockMovementThisFrame() {
    // `|=` keeps the request when this is called twice in a frame: the second call finds the
    // camera already locked and would otherwise clear it.
    _unlockMovementNextFrame |= !_movementLocked;
    SetMovementLocked(true);
}

void DraggableCamera::Move(Vector2 move) {
    const float along = std::exchange(move.*_axis, 0);
    if (move != Vector2())
        WarnOfOtherAxis();
    MoveAlongAxis(Position() + along);
}

void DraggableCamera::MoveTo(Vector2 position) {
    if (position != At(position.*_axis))
        WarnOfOtherAxis();
    MoveAlongAxis(position.*_axis);
}

void DraggableCamera::Translate(bool direction) {
    // The check comes before the step. At speed 10 and a frame of 0.02 s the step is 0.2, so the
    // last one can end up to 0.2 past the soft limit unless `MoveAlongAxis` holds it back.
    if (direction ? Position() <= _softLimits.max : Position() >= _softLimits.min)
        MoveAlongAxis(Position() + (direction ? _translationSpeed : -_translationSpeed) * Time::Delta());
    LockMovementThisFrame();
}

void DraggableCamera::OnLateUpdate() {
    if (_autoMove)
        ContinueAutoMove();
    else if (!_movementLocked && !Drag() && _speed != 0)
        Glide();
    if (std::exchange(_unlockMovementNextFrame, false))
        _movementLocked = false;
}

void DraggableCamera::Begin(float zoomFactor) {
    ComputeLimits(zoomFactor);
    // A repeated call just refreshes the limits; going on would subscribe and register a second
    // time.
    if (LateUpdateManager::Contains(this))
        return;
    if (auto* zoom = GetNode().Get<ZoomCamera>())
        zoom->OnZoomChange.Subscribe(this, &DraggableCamera::ZoomCamera_OnZoomChange);
    LateUpdateManager::Instance()->Add(this);
}

void DraggableCamera::EndDrag() {
    _isMovingCamera = false;
    _lastTouchPosition.reset();
}

void DraggableCamera::StartAutoMove(Vector2 position, float duration) {
    position.*_axis = ClampToSoftLimits(position.*_axis);
    _autoMove = {Position(), position, Time::Game(), duration};
}

Vector2 DraggableCamera::At(float position) const {
    Vector2 place = GetNode().Position();
    place.*_axis = position;
    return place;
}

void DraggableCamera::Place(float position) {
    _isMovingCamera = true;
    GetNode().SetPosition(At(position));
}

void DraggableCamera::Fling(float speed) {
    _speed = std::clamp(speed, -_maxSpeed, _maxSpeed);
    _speedSign = SignOf(speed);
}

void DraggableCamera::ComputeLimits(float zoomFactor) {
    // Ends of -5 and 5 with an inset of 3 give -2 to 2 at factor 0, and -3 to 3 at factor 1.
    _softLimits = {_minPosition + Inset() - zoomFactor, _maxPosition - Inset() + zoomFactor};
}

void DraggableCamera::ZoomCamera_OnZoomChange(float zoomFactor) {
    ComputeLimits(zoomFactor);
    MoveAlongAxis(ClampToSoftLimits(Position()));
}

/// Content that is shorter than the view has its limits crossed, and then rests at the maximum.
float DraggableCamera::ClampToSoftLimits(float position) const {
    // `std::clamp` is undefined for crossed limits, hence the two steps: a minimum of 2 and a
    // maximum of -2 turn any position into -2.
    return std::min(std::max(position, _softLimits.min), _softLimits.max);
}

void DraggableCamera::ContinueAutoMove() {
    // A finger may rest on the screen during the move. Without the reset the next drag would
    // measure from the old place and jump.
    _lastTouchPosition.reset();
    const auto [start, destination, startTime, duration] = *_autoMove;
    const double elapsed = Time::Game() - startTime;
    if (elapsed <= duration) {
        MoveAlongAxis(
            static_cast<float>(EasingCurves::QuadEaseOut(elapsed, start, destination.*_axis - start, duration)));
        return;
    }
    MoveTo(destination);
    _autoMove.reset();
    _isMovingCamera = false;
    // Comes after the reset, so that a move started from this callback is not cleared again.
    OnAutoMoveComplete();
}

bool DraggableCamera::Drag() {
    PointerInputController& pointer = *PointerInputController::Instance();
    if (pointer.IsPinching()) {
        _lastTouchPosition.reset();
        return true;
    }

    const std::optional<Vector2> touch = CanDrag() ? pointer.GetTouchWorldPosition() : std::nullopt;
    // The first frame of a touch just sets the anchor; the camera follows from the next one.
    // Returning true for a touch also holds back a glide.
    if (!_lastTouchPosition) {
        if (touch && !pointer.TouchedUp())
            _lastTouchPosition = (*touch).*_axis;
        return touch.has_value();
    }
    if (touch && !pointer.TouchedUp())
        FollowFinger((*touch).*_axis);
    else
        Release();
    return true;
}

void DraggableCamera::FollowFinger(float touchPosition) {
    // The camera moves so that the anchor comes back under the finger. Past a limit it gives way
    // by a part: with the anchor at 2, the finger at 1 and elasticity 0.3, the camera moves 0.3
    // and the anchor becomes 1.3, which is where the finger then points. Pulling back inwards is
    // not damped.
    const float delta = *_lastTouchPosition - touchPosition;
    const bool stretches = delta > 0 ? Position() > _softLimits.max : Position() < _softLimits.min;
    const float applied = stretches ? delta * _elasticity : delta;
    *_lastTouchPosition += applied - delta;
    // A frame of no length would divide by zero, so the previous speed stays.
    if (Time::Delta() > 0)
        _speed = applied / Time::Delta();
    MoveAlongAxis(Position() + applied);
}

void DraggableCamera::Release() {
    Fling(_speed);
    if (_speed != 0)
        MoveAlongAxis(Position() + _speed * Time::Delta());
    else
        Settle();
    EndDrag();
}

void DraggableCamera::Glide() {
    _speed -= _acceleration * _speedSign * Time::Delta();
    // Braking past zero flips the sign, which counts as a stop: 0.1 less 10 * 0.02 is -0.1.
    // Otherwise the camera would set off backwards.
    if (_speed == 0 || SignOf(_speed) != _speedSign) {
        _speed = 0;
        Settle();
        return;
    }
    if (IsPastSoftLimit())
        _speed *= _elasticity;
    MoveAlongAxis(Position() + _speed * Time::Delta());
}

void DraggableCamera::Settle() {
    // `StartAutoMove` clamps its destination, so handing it the present position springs the
    // camera back to the limit it crossed.
    if (IsPastSoftLimit())
        StartAutoMove(GetNode().Position(), _autoMoveDuration);
    else
        _isMovingCamera = false;
}

}
