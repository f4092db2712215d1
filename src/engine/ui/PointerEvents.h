#pragma once

#include "engine/scene/Node.h"

namespace com::Ostavel {

/// What a finger is doing to the UI. Positions are screen points.
struct PointerEvent {
    Vector2 position;
    /// The movement since the last frame; when a drag begins, since the press.
    Vector2 delta;
    Vector2 pressPosition;
    /// Notches of the mouse wheel, positive away from the player.
    float wheel = 0;
    /// The topmost touchable node under the finger.
    Handle<Node> target;

    Vector2 WorldPosition() const;
};

// An event goes to the node that was touched or else to the nearest node above it that has an enabled handler of
// its kind, and there to every such handler.

/// Presses. Whoever takes the press also gets its release, wherever the finger has gone.
class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger is still over the handler and has dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

/// A finger arriving over, and leaving, a node or any of its children. These reach every handler on the way up.
/// A touch enters before it presses and leaves after it is released.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverHandler() = default;
};

/// Drags, which begin once the finger is `EventSystem::DragThreshold` from where it landed. A press that another
/// node took is released at that moment, without a click.
class IDragHandler {
public:
    /// The finger has landed, and may or may not go on to drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// The mouse wheel.
class IWheelHandler {
public:
    /// False passes the turn on to the handlers further up.
    virtual bool OnWheel(const PointerEvent&) = 0;

protected:
    ~IWheelHandler() = default;
};

} // namespace com::Ostavel
