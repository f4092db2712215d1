/*
 * Turns the raw touches into one set of facts per frame: press, release, click, hold, pinch and
 * the world object under the finger. Queries that need these facts go through UpdateInput, which
 * does the work once and then returns early for the rest of the frame. One finger is followed from
 * press to release; a second finger ends that touch and starts a pinch. The object pressed first
 * is remembered between frames, because a click needs press and release on the same one.
 */
#include "kit/input/PointerInputController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventSystem.h"
#include "kit/input/BetterInputModule.h"

namespace com::Ostavel {

void PointerInputController::Describe(Type<PointerInputController>& type) {
    type.Extends<Behaviour>()
        .Field("dragThresholdTime", &PointerInputController::_dragThresholdTime)
        .Field("dragThresholdSize", &PointerInputController::_dragThresholdSize)
        .Field("touchableLayerMasks", &PointerInputController::_touchableLayerMasks)
        .Field("touchableUiLayerMasks", &PointerInputController::_touchableUiLayerMasks)
        .Optional("camera", &PointerInputController::_camera);
}

void PointerInputController::OnCreate() {
    // This override replaces the base's OnCreate, so the base has to be called by hand.
    FakeSingleton::OnCreate();
    BetterInputModule::Install();
}

void PointerInputController::UpdateInput() {
    // Stores the present frame and compares the one before it. The field starts empty, so even the
    // first frame is worked out.
    if (std::exchange(_lastRaycastFrame, Time::FrameCount()) == Time::FrameCount())
        return;
    // The facts are cleared for each frame; whether the last one was a pinch is saved first, for
    // MeasurePinch.
    const bool wasPinching = std::exchange(_facts, {}).pinching;
    if (Input::TouchCount() == 1) {
        FollowSingleTouch(Input::Touches().front());
        return;
    }

    // With no finger, or a touch already reported as ended, there is nothing to release. Otherwise
    // more fingers have joined a running touch, and its release is reported this once.
    if (Input::TouchCount() == 0 || _wasTouchedUp)
        _touch = nullptr;
    else
        CutSingleTouchShort(TouchPosition());
    ForgetTouchDown();
    if (Input::TouchCount() == 2)
        MeasurePinch(wasPinching);
}

bool PointerInputController::Touched() {
    // TouchedUp covers the frame in which a second finger ends the touch and the count is no
    // longer 1.
    return TouchedUp() || Input::TouchCount() == 1;
}

Vector2 PointerInputController::TouchPosition() const {
    constexpr float nowhere = std::numeric_limits<float>::infinity();
    // Read straight from Input, so unlike GetTouchScreenPosition it also answers while several
    // fingers are down.
    return Input::TouchCount() > 0 ? Input::Touches().front().position : Vector2{nowhere, nowhere};
}

std::optional<Vector2> PointerInputController::GetTouchScreenPosition() const {
    return Input::TouchCount() == 1 ? std::optional(TouchPosition()) : std::nullopt;
}

std::optional<Vector2> PointerInputController::GetTouchWorldPosition() const {
    return Input::TouchCount() == 1 ? std::optional(ToWorld(TouchPosition())) : std::nullopt;
}

Node* PointerInputController::GetTouch() {
    UpdateInput();
    return _touch;
}

bool PointerInputController::IsTouched(Target target, bool ignoreCanvas) {
    const Node* touched = GetTouch();
    return touched && target.Matches(*touched) && (ignoreCanvas || !_facts.touchingUI);
}

bool PointerInputController::IsTouchedDown(Target target, bool ignoreCanvas) {
    // IsTouched has to be asked first: it brings the facts up to date before they are read here.
    return IsTouched(target, ignoreCanvas) && _facts.touchedDown;
}

bool PointerInputController::IsTouchedUp(Target target, bool ignoreCanvas) {
    return IsTouched(target, ignoreCanvas) && _facts.touchedUp;
}

bool PointerInputController::IsClicked(Target target, bool ignoreCanvas) {
    // Unless the canvas is ignored, neither the press nor the release may lie over the UI.
    return IsTouched(target, ignoreCanvas) && _facts.clicked && (ignoreCanvas || !_touchDownTouchingUI);
}

const PointerInputController::Facts& PointerInputController::Now() {
    UpdateInput();
    return _facts;
}

void PointerInputController::FollowSingleTouch(const Touch& touch) {
    _facts.touchedDown = touch.phase == TouchPhase::Began;
    _facts.touchedUp = _wasTouchedUp = touch.phase == TouchPhase::Ended;
    _facts.touchingUI = IsOverUI(touch.position);
    // With a threshold of 0.1, a press at 5.0 counts as held from 5.1 on, as long as the finger is
    // less than 12 points from where it went down. A finger that has moved further is not held,
    // and can still click if it is released on the same object.
    if (_facts.touchedDown)
        _dragTime = Time::Game() + _dragThresholdTime;
    else
        _facts.dragging =
            Time::Game() >= _dragTime && (touch.position - _touchDownPosition).Length() < _dragThresholdSize;

    _touch = ObjectAt(touch.position);
    if (_touch && _facts.touchedDown) {
        _touchDownPosition = touch.position;
        _touchDown = _touch;
        _touchDownTouchingUI = _facts.touchingUI;
    } else if (!_touch || _touch != _touchDown) {
        // Leaving the pressed object gives up the click for good; sliding back onto it does not
        // bring it back.
        ForgetTouchDown();
    } else if (_facts.touchedUp && !_facts.dragging) {
        // Whether it began over the UI is kept for IsClicked, which is asked after this.
        _facts.clicked = true;
        _touchDown = nullptr;
    }
}

void PointerInputController::CutSingleTouchShort(Vector2 position) {
    _facts.touchedUp = _wasTouchedUp = true;
    if (!_touch)
        return;
    // Looked up again at the first finger's present place, and kept for this frame so that
    // IsTouchedUp can match it. How long the touch was held does not matter for the click here.
    _touch = ObjectAt(position);
    _facts.clicked = _touch && _touch == _touchDown;
}

void PointerInputController::MeasurePinch(bool wasPinching) {
    const float magnitude = (Input::Touches()[0].position - Input::Touches()[1].position).Length();
    _facts.pinching = true;
    // The first frame of a pinch gives 0, since the stored distance belongs to an earlier one.
    // After that, going from 300 to 280 gives 20, and spreading the fingers gives a negative
    // value.
    _facts.pinchValue = wasPinching ? _lastPinchMagnitude - magnitude : 0;
    _lastPinchMagnitude = magnitude;
}

void PointerInputController::ForgetTouchDown() {
    _touchDown = nullptr;
    _touchDownTouchingUI = false;
}

bool PointerInputController::IsOverUI(Vector2 screen) const {
    // UI on layers that are not listed does not count, so world objects behind it can still be
    // touched.
    return std::ranges::any_of(EventSystem::Raycast(screen), [this](const Node* node) {
        return std::ranges::count(_touchableUiLayerMasks, node->Layer()) > 0;
    });
}

Node* PointerInputController::ObjectAt(Vector2 screen) const {
    const Collider* collider = Collider::At(ToWorld(screen), _touchableLayerMasks);
    return collider ? &collider->GetNode() : nullptr;
}

Vector2 PointerInputController::ToWorld(Vector2 screen) const {
    const Rect view = _camera ? _camera->View() : Camera::MainView();
    // The point's share of the screen is taken as the same share of the view. On a 1000 by 2000
    // screen with a view from (-4, -8) to (4, 8), the point (750, 500) becomes (-4 + 8 * 0.75, -8
    // + 16 * 0.25) = (2, -4).
    return view.min + view.Size() * Vector2{screen.x / ScreenSize.x, screen.y / ScreenSize.y};
}

}
