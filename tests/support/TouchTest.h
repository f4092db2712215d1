/*
 * Plays one finger by reporting each touch to the input layer and then running a frame: a Tap
 * takes two frames, a Drag twelve.
 */
#pragma once

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace com::Ostavel {

/// A bare engine and one finger. Places are screen points, and each step takes a frame.
class TouchTest : public EngineTest {
protected:
    void Press(Vector2 place) { Report(Input::FingerDown, place); }
    void MoveTo(Vector2 place) { Report(Input::FingerMove, place); }
    void Lift() { Report(Input::FingerUp, _place); }

    void Tap(Vector2 place) {
        Press(place);
        Lift();
    }
    void Drag(Vector2 from, Vector2 to) {
        constexpr int steps = 10;
        Press(from);
        // Starts at 1 because the press already stands at `from`; step 10 reaches `to`, where Lift
        // then reports.
        for (int step = 1; step <= steps; ++step)
            MoveTo(Lerp(from, to, static_cast<float>(step) / steps));
        Lift();
    }

private:
    void Report(void (*report)(int, Vector2), Vector2 place) {
        _place = place;
        report(0, place);
        RunFrames();
    }

    Vector2 _place;
};

}
