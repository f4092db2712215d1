#pragma once

#include "engine/render/Camera.h"
#include "framework/core/update/UpdateManager.h"

#include <optional>

namespace com::Ostavel {

/// Moves the camera on its node along one axis: it follows the finger, glides on after the release, stretches a
/// little past its soft limits and springs back.
class DraggableCamera : public Behaviour, public ILateUpdatable {
public:
    static void Describe(Type<DraggableCamera>& type);

    Camera& GetCamera() const;

    // The ends of the content, which take effect when the limits are next computed.
    float MinPosition() const { return _minPosition; }
    void SetMinPosition(float position) { _minPosition = position; }
    float MaxPosition() const { return _maxPosition; }
    void SetMaxPosition(float position) { _maxPosition = position; }

    // The lock is a plain flag, not a count. It stops dragging and gliding, but no automatic move.
    bool MovementLocked() const { return _movementLocked; }
    void SetMovementLocked(bool locked);
    /// Until the end of this late update. A camera that was already locked stays so.
    void LockMovementThisFrame();

    // Moving. What lies along the other axis is refused with a warning.
    bool IsMovingCamera() const { return _isMovingCamera; }
    bool IsAutoMoving() const { return _autoMove.has_value(); }
    void Move(Vector2 move);
    void MoveTo(Vector2 position);
    /// One frame's move at constant speed, towards the maximum when `direction` is true.
    void Translate(bool direction);

    void OnLateUpdate() override;

protected:
    struct Limits {
        float min = 0;
        float max = 0;
    };

    DraggableCamera(float Vector2::*axis, float margin) : _cameraScreenMoveMargin(margin), _axis(axis) {}

    /// Computes the limits, follows a ZoomCamera on the same node and joins the late updates.
    void Begin(float zoomFactor);
    void EndDrag();
    /// An eased move to a place within the soft limits.
    void StartAutoMove(Vector2 position, float duration);
    float Position() const { return GetNode().Position().*_axis; }
    /// The camera's position with another value along the axis.
    Vector2 At(float position) const;

    // What differs between the axes.
    /// How far inside the content's ends the soft limits lie.
    virtual float Inset() const = 0;
    virtual void MoveAlongAxis(float position) = 0;
    virtual void WarnOfOtherAxis() const = 0;
    virtual void OnAutoMoveComplete() {}
    /// Whether the finger may drag in this frame.
    virtual bool CanDrag() const { return true; }

    /// Sets the camera down at a place along the axis.
    void Place(float position);
    void Fling(float speed);

    float _cameraScreenMoveMargin;
    /// How long the spring back from a stretch takes.
    float _autoMoveDuration = 0.02f;
    Limits _softLimits;

private:
    struct AutomaticMove {
        float start;
        Vector2 destination;
        double startTime;
        float duration;
    };

    void ComputeLimits(float zoomFactor);
    void ZoomCamera_OnZoomChange(float zoomFactor);
    bool IsPastSoftLimit() const { return Position() < _softLimits.min || Position() > _softLimits.max; }
    float ClampToSoftLimits(float position) const;

    void ContinueAutoMove();
    /// False when the finger has nothing to do with the camera in this frame.
    bool Drag();
    void FollowFinger(float touchPosition);
    void Release();
    void Glide();
    void Settle();

    float Vector2::*_axis;
    float _minPosition = -5;
    float _maxPosition = 5;
    float _maxSpeed = 15;
    float _translationSpeed = 10;
    float _acceleration = 10;
    float _elasticity = 0.3f;

    bool _movementLocked = false;
    bool _unlockMovementNextFrame = false;
    bool _isMovingCamera = false;
    /// While a drag runs, the place in the world that stays under the finger.
    std::optional<float> _lastTouchPosition;
    std::optional<AutomaticMove> _autoMove;
    float _speed = 0;
    float _speedSign = 1;
};

}
