/*
 * Follows each finger from press to release and turns its movement into hover, press, click and
 * drag events. Every step first moves or releases the known pointers, then creates pointers for
 * new touches, and last handles the wheel. Targets come from a raycast through the canvases, and
 * handlers are looked up from the target towards the root. Pointers remember nodes through
 * handles, since handlers may destroy nodes between events.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Diagnostics.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace com::Ostavel {
namespace {

// Scales by height alone: with a view 10 units high and a `ScreenSize.y` of 2000, a screen y of
// 1000 lies 5 units above the view's lower edge.
Vector2 ToWorld(Vector2 screen) {
    const Rect view = Camera::MainView();
    return view.min + screen * (view.Height() / ScreenSize.y);
}

Node* TopmostAt(Vector2 screen) {
    const auto hits = EventSystem::Raycast(screen);
    return hits.empty() ? nullptr : hits.front();
}

/// Calls each enabled handler on the node. By index, because a handler may add components.
template <class Handler, class Call>
void ForHandlers(Node* node, Call call) {
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        auto& component = *node->Components()[i];
        // Whether a component is enabled is checked just before its call, so a handler can silence
        // those after it by disabling them.
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsActiveAndEnabled())
            Diagnostics::Guarded([&] { call(*handler); });
    }
}

/// One finger, from its press to its release.
class Pointer {
public:
    explicit Pointer(const Touch& touch) : _finger(touch.finger), _event{touch.position, {}, touch.position} {}

    int Finger() const { return _finger; }

    void Press() {
        // Must come first, because it sets the target from which both handlers are looked up. The
        // two may be different nodes, such as a button inside a scrolling list.
        Hover(TopmostAt(_event.position));
        _pressed = EventSystem::FindHandler<IPressHandler>(_event.target);
        _dragged = EventSystem::FindHandler<IDragHandler>(_event.target);
        Send(_pressed, &IPressHandler::OnPointerDown);
        Send(_dragged, &IDragHandler::OnPotentialDrag);
    }

    void Move(Vector2 position) {
        const Vector2 delta = position - std::exchange(_event.position, position);
        _event.delta = delta;
        Hover(TopmostAt(position));
        if (!_dragging && _dragged && (position - _event.pressPosition).Length() >= EventSystem::DragThreshold)
            BeginDrag();
        // `BeginDrag` has replaced the delta with the whole way from the press, so this step's own
        // is put back. For a press at (0, 0) that moves to (15, 0) and then (25, 0), `OnBeginDrag`
        // gets (25, 0) and the `OnDrag` after it (10, 0).
        _event.delta = delta;
        if (_dragging && delta != Vector2{})
            Send(_dragged, &IDragHandler::OnDrag);
    }

    void HandOver(const Node& from, Node& to) {
        if (_pressed.Get() == &from)
            _pressed = &to;
        if (_dragged.Get() == &from)
            _dragged = &to;
        // As under the finger already, so that a finger that leaves at once is seen to leave it.
        std::ranges::replace(_hovered, &from, &to, &Handle<Node>::Get);
    }

    /// A canceled touch leaves before it lifts, so that nothing takes it for a tap.
    void Release(bool canceled) {
        if (canceled)
            Hover(nullptr);
        // A click needs a finger that has not dragged and still has the pressed node as its
        // nearest press handler. This is settled before `OnPointerUp`, whose handlers may change
        // the tree. After a cancel the target is null, so the pressed node gets its release but no
        // click.
        const bool clicks = !_dragging && EventSystem::FindHandler<IPressHandler>(_event.target) == _pressed.Get();
        Send(_pressed, &IPressHandler::OnPointerUp);
        if (clicks)
            Send(_pressed, &IPressHandler::OnPointerClick);
        if (_dragging)
            Send(_dragged, &IDragHandler::OnEndDrag);
        Hover(nullptr);
    }

private:
    template <class Handler>
    void Send(Node* node, void (Handler::*message)(const PointerEvent&)) {
        ForHandlers<Handler>(node, [&](Handler& handler) { (handler.*message)(_event); });
    }

    void BeginDrag() {
        _dragging = true;
        _event.delta = _event.position - _event.pressPosition;
        Send(_dragged, &IDragHandler::OnBeginDrag);
        // A drag taken by another node ends the press at once. Clearing `_pressed` keeps `Release`
        // from sending a second `OnPointerUp`. Where one node takes both, it stays pressed until
        // the finger lifts.
        if (_pressed.Get() != _dragged.Get())
            Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp);
    }

    // Compares the old and new chains from target to root and tells just the nodes that differ,
    // exits before enters. When a finger slides from one button to its sibling, the first is left
    // and the second entered, while their shared parent hears nothing.
    void Hover(Node* target) {
        _event.target = target;
        std::swap(_hovered, _hoveredBefore);
        _hovered.clear();
        for (Node* node = target; node; node = node->Parent())
            _hovered.emplace_back(node);

        const auto sendToThoseNotIn = [&](const Nodes& nodes, const Nodes& others, auto message) {
            for (Node* node : nodes) {
                if (std::ranges::find(others, node, &Handle<Node>::Get) == others.end())
                    Send(node, message);
            }
        };
        sendToThoseNotIn(_hoveredBefore, _hovered, &IHoverHandler::OnPointerExit);
        sendToThoseNotIn(_hovered, _hoveredBefore, &IHoverHandler::OnPointerEnter);
    }

    using Nodes = std::vector<Handle<Node>>;

    int _finger;
    PointerEvent _event;
    Handle<Node> _pressed;
    Handle<Node> _dragged;
    bool _dragging = false;
    /// The target and all above it. Kept, rather than walked again, because the target may be destroyed meanwhile.
    Nodes _hovered;
    Nodes _hoveredBefore;
};

std::vector<Pointer> pointers;
std::function<bool()> stepGate;

/// True when the pointer has been released.
bool Follow(Pointer& pointer) {
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, pointer.Finger(), &Touch::finger);
    // After skipped steps the finger may be gone, or its number may already belong to a new touch.
    // Either way the old press is over, and it is released at its last known position.
    const bool endedUnseen = touch == touches.end() || touch->phase == TouchPhase::Began;
    if (!endedUnseen) {
        // Moves even when the touch has ended, so that the release happens where the finger
        // lifted.
        pointer.Move(touch->position);
        if (touch->phase != TouchPhase::Ended)
            return false;
    }
    pointer.Release(!endedUnseen && touch->canceled);
    return true;
}

void TurnWheel() {
    const Vector2 position = Input::WheelPosition();
    const PointerEvent event{position, {}, position, Input::Wheel(), TopmostAt(position)};
    bool taken = false;
    // The wheel climbs from the topmost node until one takes it. The handlers on a single node are
    // called even after one of them has taken it.
    for (Node* node = event.target; node && !taken; node = node->Parent())
        ForHandlers<IWheelHandler>(node, [&](IWheelHandler& handler) { taken |= handler.OnWheel(event); });
}

}

Vector2 PointerEvent::WorldPosition() const {
    return ToWorld(position);
}

std::span<Node* const> EventSystem::Raycast(Vector2 screen) {
    static std::vector<Appearance> shown;
    static std::vector<Node*> hits;
    shown.clear();
    hits.clear();

    // Canvases must be in place before the point is tested, or the hits would be those of an
    // earlier camera position.
    Canvas::FollowCamera();
    const Vector2 world = ToWorld(screen);
    for (Renderer* renderer : Renderer::InDrawingOrder()) {
        if (const auto* canvas = dynamic_cast<Canvas*>(renderer); canvas && canvas->Bounds().Contains(world))
            canvas->Collect(shown);
    }
    // The list is back to front, so walking it in reverse puts the topmost node first.
    for (auto at = shown.rbegin(); at != shown.rend(); ++at) {
        if (at->Blocks(world))
            hits.push_back(&at->graphic->GetNode());
    }
    return hits;
}

void EventSystem::SetGate(std::function<bool()> gate) {
    stepGate = std::move(gate);
}

void EventSystem::HandOverPress(const Node& from, Node& to) {
    for (Pointer& pointer : pointers)
        pointer.HandOver(from, to);
}

void EventSystem::Process() {
    if (stepGate && !stepGate())
        return;
    // Runs before new touches are added: a pointer made in this step would find its touch still in
    // `Began` and be released at once.
    for (auto pointer = pointers.begin(); pointer != pointers.end();)
        pointer = Follow(*pointer) ? pointers.erase(pointer) : pointer + 1;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began)
            pointers.emplace_back(touch).Press();
    }
    if (Input::Wheel() != 0)
        TurnWheel();
}

void EventSystem::Reset() {
    // Fingers still down are forgotten without release or exit events.
    pointers.clear();
    stepGate = nullptr;
}

}
