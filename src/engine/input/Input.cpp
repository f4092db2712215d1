/*
 * Collects input as it is reported and publishes it once a frame. Touch reports queue in
 * `reports`, back and wheel in `reportedKeys`; Advance moves them into `touches` and `keys`, which
 * the getters read. Acceleration alone takes effect at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace com::Ostavel {
namespace {

struct Report {
    enum class Kind { Down, Move, Up, Cancel } kind;
    int finger = 0;
    Vector2 position;
};

struct Keys {
    bool back = false;
    float wheel = 0;
    Vector2 wheelPosition;
};

std::vector<Touch> touches;
std::vector<Report> reports;
Keys keys, reportedKeys;
Vector2 gravity;

/// False when the report must wait for the next frame, because its finger has begun or ended in this one.
bool Apply(const Report& report) {
    const auto touch = std::ranges::find(touches, report.finger, &Touch::finger);
    if (touch == touches.end()) {
        // Moves, ups and cancels of a finger that is not tracked are dropped.
        if (report.kind == Report::Kind::Down)
            touches.push_back({report.finger, TouchPhase::Began, report.position, {}, false});
        return true;
    }
    // A Down, Move and Up that arrive together show as Began in one frame, then as Ended with the
    // move's delta in the next.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)
        return false;

    if (report.kind != Report::Kind::Cancel && report.position != touch->position) {
        touch->delta += report.position - touch->position;
        touch->position = report.position;
        touch->phase = TouchPhase::Moved;
    }
    touch->canceled = report.kind == Report::Kind::Cancel;
    if (touch->canceled || report.kind == Report::Kind::Up)
        touch->phase = TouchPhase::Ended;
    return true;
}

} // namespace

std::span<const Touch> Input::Touches() {
    return touches;
}
bool Input::BackPressed() {
    return keys.back;
}

bool Input::TakeBack() {
    // The first caller takes the press; later ones get false until another is published.
    return std::exchange(keys.back, false);
}
float Input::Wheel() {
    return keys.wheel;
}
Vector2 Input::WheelPosition() {
    return keys.wheelPosition;
}
Vector2 Input::Acceleration() {
    return gravity;
}

void Input::FingerDown(int finger, Vector2 position) {
    reports.push_back({Report::Kind::Down, finger, position});
}
void Input::FingerMove(int finger, Vector2 position) {
    reports.push_back({Report::Kind::Move, finger, position});
}
void Input::FingerUp(int finger, Vector2 position) {
    reports.push_back({Report::Kind::Up, finger, position});
}

void Input::CancelTouches() {
    // A queued Up would otherwise be applied first and end its touch without the canceled mark.
    reports.clear();
    for (const Touch& touch : touches)
        reports.push_back({Report::Kind::Cancel, touch.finger, touch.position});
}

void Input::PressBack() {
    reportedKeys.back = true;
}

void Input::TurnWheel(float notches, Vector2 position) {
    reportedKeys.wheel += notches;
    reportedKeys.wheelPosition = position;
}

void Input::SetAcceleration(Vector2 acceleration) {
    gravity = acceleration;
}

void Input::Advance() {
    keys = std::exchange(reportedKeys, {});
    // Ended touches have been visible for a frame. They go before the reports are applied, so that
    // the same finger can begin again.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // A report that has to wait leaves its finger as it is, so the finger's later reports wait too and keep their
    // order.
    size_t waiting = 0;
    // Waiting reports are packed to the front in place; `waiting` never passes the report being
    // read.
    for (const Report& report : reports)
        if (!Apply(report))
            reports[waiting++] = report;
    reports.resize(waiting);
}

} // namespace com::Ostavel
