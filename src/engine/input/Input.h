#pragma once

#include "engine/core/Math.h"

#include <span>

namespace com::Ostavel {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger during one frame. Positions are screen points: from the bottom left of the picture, y up.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;
    /// The touch ended because it was taken away (the game paused), not because the player let go.
    bool canceled = false;
};

/// What the player's hands did this frame. The mouse is one more finger, and only while its button is down.
/// Every touch is seen for at least two frames, once as `Began` and once as `Ended`, however short it was.
class Input {
public:
    static constexpr int MouseFinger = -1;

    // This frame. Touches stand in the order in which they began.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static bool BackPressed();
    /// The same, but nobody who asks later in the frame sees the press.
    static bool TakeBack();
    /// Notches the wheel turned, positive away from the player, and where the mouse was.
    static float Wheel();
    static Vector2 WheelPosition();
    /// Gravity in the device's axes, in g; zero where there is no sensor.
    static Vector2 Acceleration();

    // Reports from the window or the driver. They show from the next `Advance` on.
    static void FingerDown(int finger, Vector2 position);
    /// Ignored for a finger that is not down, so a hovering mouse may be reported.
    static void FingerMove(int finger, Vector2 position);
    static void FingerUp(int finger, Vector2 position);
    static void CancelTouches();
    static void PressBack();
    static void TurnWheel(float notches, Vector2 position);
    static void SetAcceleration(Vector2 acceleration);

    /// Turns the reports so far into the new frame's state.
    static void Advance();
};

} // namespace com::Ostavel
