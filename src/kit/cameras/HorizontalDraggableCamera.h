#pragma once

#include "kit/cameras/DraggableCamera.h"

namespace com::Ostavel {

/// A camera that is dragged sideways, also from over the UI. It starts by itself and ignores very small moves.
class HorizontalDraggableCamera : public DraggableCamera {
public:
    static constexpr float ZOOM_FACTOR = 1;

    HorizontalDraggableCamera() : DraggableCamera(&Vector2::x, 4) {}

    void Initialize() { Begin(ZOOM_FACTOR); }

    void AutoMove(Vector2 position) { StartAutoMove(position, _autoMoveDuration); }
    void AutoMove(float xPosition) { AutoMove(At(xPosition)); }

private:
    static constexpr float SmallestMove = 0.05f;

    void OnCreate() override { Initialize(); }

    float Inset() const override { return GetCamera().View().Width() / 2 - _cameraScreenMoveMargin; }
    void MoveAlongAxis(float position) override {
        if (std::abs(position - Position()) > SmallestMove)
            Place(position);
    }
    void WarnOfOtherAxis() const override {
        Log::Warn("[CameraController] You are trying to move camera y position!!!");
    }
};

}
