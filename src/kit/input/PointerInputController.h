#pragma once

#include "engine/render/Camera.h"
#include "framework/core/objects/Singleton.h"

#include <optional>

namespace com::Ostavel {

struct Touch;

/// What the finger is doing, for world objects and cameras. The first query of a frame works out all the answers.
class PointerInputController final : public FakeSingleton<PointerInputController> {
public:
    /// A world object, or any that carries a tag.
    class Target {
    public:
        template <std::convertible_to<NodeRef> Object>
        Target(Object&& object) : _node(NodeRef(object).Get()) {}
        Target(const char* tag) : _tag(tag) {}
        Target(const std::string& tag) : _tag(tag) {}

        bool Matches(const Node& node) const { return _tag.empty() ? &node == _node : node.Tag() == _tag; }

    private:
        const Node* _node = nullptr;
        std::string_view _tag;
    };

    static void Describe(Type<PointerInputController>& type);

    void UpdateInput();

    // The single touch.
    bool Touched();
    bool TouchedDown() { return Now().touchedDown; }
    /// Also when a second finger has cut it short.
    bool TouchedUp() { return Now().touchedUp; }
    /// True once it has been held *still* for a moment, as a slow mouse click is. Such a touch is no click.
    bool IsDragging() { return Now().dragging; }
    bool IsTouchingUI() { return Now().touchingUI; }

    /// Whether UI of a touchable layer lies at a screen point.
    bool IsOverUI(Vector2 screen) const;

    // Where it is.
    /// The first finger's screen point; infinite when there is none.
    Vector2 TouchPosition() const;
    /// Only while exactly one finger is down.
    std::optional<Vector2> GetTouchScreenPosition() const;
    std::optional<Vector2> GetTouchWorldPosition() const;

    // World objects. The UI covers them unless `ignoreCanvas`.
    /// The one under the finger, or null.
    Node* GetTouch();
    bool IsTouched(Target target, bool ignoreCanvas = false);
    bool IsTouchedDown(Target target, bool ignoreCanvas = false);
    bool IsTouchedUp(Target target, bool ignoreCanvas = false);
    bool IsClicked(Target target, bool ignoreCanvas = false);

    // Two fingers.
    bool IsPinching() { return Now().pinching; }
    /// How much closer they came since the last frame, in screen points.
    float PinchValue() { return Now().pinchValue; }

private:
    struct Facts {
        bool touchedDown = false;
        bool touchedUp = false;
        bool clicked = false;
        bool dragging = false;
        bool touchingUI = false;
        bool pinching = false;
        float pinchValue = 0;
    };

    void OnCreate() override;

    const Facts& Now();
    void FollowSingleTouch(const Touch& touch);
    void CutSingleTouchShort(Vector2 position);
    void MeasurePinch(bool wasPinching);
    void ForgetTouchDown();

    Node* ObjectAt(Vector2 screen) const;
    Vector2 ToWorld(Vector2 screen) const;

    float _dragThresholdTime = 0.1f;
    float _dragThresholdSize = 12;
    std::vector<std::string> _touchableLayerMasks{"Default"};
    std::vector<std::string> _touchableUiLayerMasks{"UI"};
    /// The main camera when left out.
    Handle<Camera> _camera;

    std::optional<std::uint64_t> _lastRaycastFrame;
    Facts _facts;
    Handle<Node> _touch;
    Handle<Node> _touchDown;
    Vector2 _touchDownPosition;
    bool _touchDownTouchingUI = false;
    bool _wasTouchedUp = true;
    double _dragTime = 0;
    float _lastPinchMagnitude = 0;
};

}
