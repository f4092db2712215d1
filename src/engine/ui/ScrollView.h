#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace com::Ostavel {

/// A window on a larger content node, which the player drags, flicks or turns with the wheel.
/// The content's parent is the window: it clips, and takes the touches that fall between the content's graphics.
/// Content smaller than the window rests at the top left. A disabled view leaves its content where it is.
class ScrollView : public Behaviour, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Type<ScrollView>& type);
    /// Moves every enabled view by one frame.
    static void AdvanceAll();

    Node& Content() const { return *_content; }
    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical; }

    // Position. x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top.
    Vector2 NormalizedPosition() const;
    /// These also stop the movement.
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    void ScrollToTop() { SetVerticalNormalizedPosition(1); }
    void StopMovement() { _velocity = _wheelWay = {}; }
    bool IsDragging() const { return _dragging; }

    /// Raised with the normalized position, at the end of a frame in which the content moved or changed size.
    Event<Vector2> OnValueChanged;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using Axis = float Vector2::*;

    /// How far the content is scrolled from the top left, rightwards and downwards; in bounds from 0 to `Range`.
    Vector2 Offset() const;
    void SetOffset(Vector2 offset);
    Vector2 Range() const;
    Node& Window() const { return *_content->Parent(); }
    Vector2 FingerOffset(const PointerEvent& event) const;
    bool Scrolls(Axis axis) const { return axis == &Vector2::x ? _horizontal : _vertical; }

    void JumpTo(Axis axis, float fraction);
    void Advance(float seconds);
    float Glide(Axis axis, float offset, float seconds);

    Handle<Node> _content;
    bool _horizontal = false;
    bool _vertical = true;
    bool _elastic = true;
    bool _inertia = true;
    Event<> _changed;

    bool _dragging = false;
    /// The offset less the finger's, as it was when the drag began.
    Vector2 _grip;
    Vector2 _velocity;
    /// What is still to be scrolled of the wheel's turns.
    Vector2 _wheelWay;
    Vector2 _lastOffset;
    Vector2 _lastRange;
};

}
