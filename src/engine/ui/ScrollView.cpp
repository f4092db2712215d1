/*
 * Slides a content node about behind a clipped window. The offset says how far the window's top
 * left lies to the right of and below the content's, and it is worked out from the nodes, not
 * stored. Drags set it directly, while the wheel only leaves a distance to cover. `AdvanceAll`
 * then steps each enabled view: without a drag it glides or springs back, during one it measures
 * the finger's speed, and either way it reports changes.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace com::Ostavel {
namespace {

constexpr std::array axes{&Vector2::x, &Vector2::y};

// How quickly things die away: each falls to 1/e of itself in 1/rate seconds.
constexpr float glideRate = 2;
constexpr float springRate = 18;
constexpr float wheelRate = 16;
constexpr float fingerRate = 25;

constexpr float wheelNotch = 200;
constexpr float slowestGlide = 10;

std::vector<ScrollView*> enabledViews;

// Allows for the node's scale and position, but not for rotation.
Rect RectInParent(const Node& node) {
    return Affine{{node.Scale().x, 0}, {0, node.Scale().y}, node.LocalPosition()}.Bounds(node.LocalRect());
}

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far content follows a finger that pulls it past its end: ever less, and never a whole window.
float RubberBand(float pull, float window) {
    constexpr float give = 0.55f;
    // In a window of 400, a pull of 100 moves the content about 48, and one of 1000 about 232.
    return window > 0 ? pull * give * window / (window + std::abs(pull) * give) : 0;
}

}

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::_content);
    type.Field("horizontal", &ScrollView::_horizontal);
    type.Field("vertical", &ScrollView::_vertical);
    type.Field("elastic", &ScrollView::_elastic);
    type.Field("inertia", &ScrollView::_inertia);
    type.Field("changed", &ScrollView::_changed);
}

void ScrollView::OnCreate() {
    Node& window = Window();
    if (!window.Get<Clip>())
        window.Add<Clip>();
    // Gives touches something to land on where the content has no graphic of its own.
    if (!window.Get<Graphic>())
        window.Add<TouchArea>();
}

void ScrollView::OnEnable() {
    enabledViews.push_back(this);
}

void ScrollView::OnDisable() {
    std::erase(enabledViews, this);
    _dragging = false;
    StopMovement();
}

Vector2 ScrollView::Offset() const {
    const Rect window = Window().LocalRect();
    const Rect content = RectInParent(*_content);
    return {window.min.x - content.min.x, content.max.y - window.max.y};
}

void ScrollView::SetOffset(Vector2 offset) {
    // A greater offset moves the content left and up, hence the opposite signs. Tiny moves are
    // dropped, so content at rest is not set again each frame.
    const Vector2 move = (offset - Offset()) * Vector2{-1, 1};
    if (move.Length() > 0.01f)
        _content->SetAnchoredPosition(_content->AnchoredPosition() + move);
}

Vector2 ScrollView::Range() const {
    const Vector2 excess = RectInParent(*_content).Size() - Window().Size();
    return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

Vector2 ScrollView::NormalizedPosition() const {
    const Vector2 offset = Offset();
    const Vector2 range = Range();
    // The vertical position is 1 at the top and 0 at the bottom: an offset of 50 in a range of 200
    // gives 0.75. With nothing to scroll it reads as the top left.
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
    JumpTo(&Vector2::x, x);
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    JumpTo(&Vector2::y, 1 - y);
}

void ScrollView::JumpTo(Axis axis, float fraction) {
    // The range depends on the content's size, which may be out of date until its layouts have
    // run.
    Layout::Rebuild(*_content);
    Vector2 offset = Offset();
    offset.*axis = Range().*axis * fraction;
    SetOffset(offset);
    StopMovement();
}

Vector2 ScrollView::FingerOffset(const PointerEvent& event) const {
    return Window().ToLocal(event.WorldPosition()) * Vector2{-1, 1};
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // A button passes its drags on without asking whether the view is enabled.
    if (!IsActiveAndEnabled())
        return;
    StopMovement();
    _dragging = true;
    // The difference stays fixed through the drag, so the content keeps its place under the finger
    // instead of jumping to it.
    _grip = Offset() - FingerOffset(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging)
        return;
    const Vector2 wanted = _grip + FingerOffset(event);
    Vector2 offset = Offset();
    for (const Axis axis : axes) {
        if (!Scrolls(axis))
            continue;
        const float inside = std::clamp(wanted.*axis, 0.0f, Range().*axis);
        offset.*axis = inside + (_elastic ? RubberBand(wanted.*axis - inside, Window().Size().*axis) : 0);
    }
    SetOffset(offset);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // The velocity is left as it is, for `Glide` to carry on with.
    _dragging = false;
}

bool ScrollView::OnWheel(const PointerEvent& event) {
    const Axis axis = _vertical ? &Vector2::y : &Vector2::x;
    if (!Scrolls(axis) || Range().*axis <= 0)
        return false;
    _velocity = {};
    // Turning away from the player goes back towards the start. The distance adds up here and
    // `Glide` covers it over the next frames.
    _wheelWay.*axis -= event.wheel * wheelNotch;
    return true;
}

void ScrollView::AdvanceAll() {
    // A listener may enable or disable views, so the list is followed by index.
    for (size_t i = 0; i < enabledViews.size(); ++i)
        Diagnostics::Guarded([&] { enabledViews[i]->Advance(Time::Delta()); });
}

void ScrollView::Advance(float seconds) {
    Vector2 offset = Offset();
    if (!_dragging) {
        for (const Axis axis : axes) {
            if (Scrolls(axis))
                offset.*axis = Glide(axis, offset.*axis, seconds);
        }
        SetOffset(offset);
    } else if (_inertia && seconds > 0) {
        // An average that forgets at the same pace at any frame rate: after 0.02 seconds about 61%
        // of the old speed remains and the newest makes up the rest.
        _velocity = Lerp((offset - _lastOffset) / seconds, _velocity, Decay(fingerRate, seconds));
    }

    const Vector2 range = Range();
    // A changed range is reported too, because it alters the normalized position even when the
    // content has not moved.
    if ((offset - _lastOffset).Length() < 0.01f && range == _lastRange)
        return;
    _lastOffset = offset;
    _lastRange = range;
    OnValueChanged.Raise(NormalizedPosition());
    _changed.Raise();
}

float ScrollView::Glide(Axis axis, float offset, float seconds) {
    const auto clamp = [range = Range().*axis](float value) { return std::clamp(value, 0.0f, range); };
    float& velocity = _velocity.*axis;
    float& wheelWay = _wheelWay.*axis;

    if (const float end = clamp(offset); _elastic && std::abs(offset - end) > 0.5f) {
        // A critically damped spring, solved exactly so that a long frame cannot make it overshoot.
        const float stretch = offset - end;
        // From rest at 100 past the end, 1/18 of a second gives a push of 100, and 200/e leaves
        // about 74.
        const float push = (velocity + springRate * stretch) * seconds;
        velocity = (velocity - springRate * push) * Decay(springRate, seconds);
        wheelWay = 0;
        return end + (stretch + push) * Decay(springRate, seconds);
    }

    // The last bit is taken whole, because a share of what is left would never use it up.
    const float turned = std::abs(wheelWay) < 1 ? wheelWay : wheelWay * (1 - Decay(wheelRate, seconds));
    wheelWay -= turned;
    velocity = std::abs(velocity) < slowestGlide ? 0 : velocity * Decay(glideRate, seconds);
    // The wheel stops at the ends, but speed may carry elastic content past them, where the spring
    // takes over in a later frame.
    offset = clamp(offset + turned) + velocity * seconds;
    if (!_elastic && offset != clamp(offset))
        velocity = 0;
    return _elastic ? offset : clamp(offset);
}

}
