#pragma once

#include "kit/cameras/DraggableCamera.h"

namespace com::Ostavel {

/// The tower's camera. It also carries the parallax layers along, and sways them with the device's tilt.
class VerticalDraggableCamera : public DraggableCamera {
public:
    VerticalDraggableCamera() : DraggableCamera(&Vector2::y, 0) {}
    static void Describe(Type<VerticalDraggableCamera>& type);

    /// Call it once the content's ends are set, and again when they change. Until then the camera stands still.
    void Init();

    bool EnableDrag() const { return _enableDrag; }
    void SetEnableDrag(bool enable);

    /// An eased move that ends exactly on its destination, which is kept within the soft limits.
    void AutoMove(Vector2 position, float duration) { StartAutoMove(position, duration); }
    void AutoMove(float yPosition, float duration) { StartAutoMove(At(yPosition), duration); }
    /// Whether the camera is at the top.
    bool CheckVerticalSoftLimit() const { return Position() >= _softLimits.max; }

    /// The layer follows each move by that factor, until it is destroyed. Adding it again changes its factor.
    void AddToParallax(NodeRef layer, float speedMultiplier);

    void OnLateUpdate() override;

    Event<> OnAutoMoveEnd;
    /// Also for a move of no length.
    Event<> OnCameraMove;

private:
    struct ParallaxLayer {
        Handle<Node> node;
        float speedMultiplier;
    };

    float Inset() const override { return GetCamera().OrthographicSize() + _cameraScreenMoveMargin; }
    void MoveAlongAxis(float position) override;
    void WarnOfOtherAxis() const override;
    void OnAutoMoveComplete() override { OnAutoMoveEnd.Raise(); }
    bool CanDrag() const override;

    void FollowWheel();
    void Sway();
    void ShiftLayers(Vector2 move);

    float _cameraScreenSoftLimitLength = 0;
    bool _enableDrag = true;
    /// The glide that a notch of the mouse wheel starts.
    float _wheelSpeed = 4;
    float _accelerometerMultiplier = 0;
    float _accelerometerLimit = 0.3f;
    float _accelerometerThreshold = 0.1f;

    bool _touchBeganOnUI = false;
    float _lastAccelerometerPosition = 0;
    std::vector<ParallaxLayer> _parallaxMovement;
};

}
