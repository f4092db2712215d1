/*
 * Lets an animation drive one number of a node without owning it. The constructor picks a reader
 * and a writer for the channel, and Set combines the given value with the remembered rest and
 * writes the result. Before each write, NoticeOthers compares the number with what was last
 * written here; a difference means that something else set it, and that becomes the new rest.
 */
#include "engine/animation/AnimatedValue.h"

#include "engine/content/Data.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"

namespace com::Ostavel {
namespace {

using Channel = AnimatedValue::Channel;

float ReadNode(const Node& node, Channel channel) {
    switch (channel) {
    case Channel::X: return node.AnchoredPosition().x;
    case Channel::Y: return node.AnchoredPosition().y;
    case Channel::Rotation: return node.Rotation();
    case Channel::Turn: return node.Turn();
    case Channel::ScaleX: return node.Scale().x;
    case Channel::ScaleY: return node.Scale().y;
    // Stands for Active alone: the constructor binds Alpha elsewhere.
    default: return node.IsActiveSelf() ? 1 : 0;
    }
}

void WriteNode(Node& node, Channel channel, float value) {
    switch (channel) {
    case Channel::X: return node.SetAnchoredX(value);
    case Channel::Y: return node.SetAnchoredY(value);
    case Channel::Rotation: return node.SetRotation(value);
    case Channel::Turn: return node.SetTurn(value);
    case Channel::ScaleX: return node.SetScale({value, node.Scale().y});
    case Channel::ScaleY: return node.SetScale({node.Scale().x, value});
    default: return node.SetActive(value != 0);
    }
}

// Relies on the order of Channel, where the four added ones come first.
bool Adds(Channel channel) {
    return channel <= Channel::Turn;
}

bool Multiplies(Channel channel) {
    return channel == Channel::ScaleX || channel == Channel::ScaleY;
}

}

AnimatedValue::AnimatedValue(Node& node, Channel channel, const Data& where) : _node(&node), _channel(channel) {
    if (channel != Channel::Alpha) {
        _target = &node;
        _read = [&node, channel] { return ReadNode(node, channel); };
        _write = [&node, channel](float value) { WriteNode(node, channel, value); };
    } else if (!BindAlpha<CanvasGroup>(node) && !BindAlpha<Graphic>(node) && !BindAlpha<SpriteRenderer>(node)) {
        where.Fail(fmt::format("\"{}\" has nothing to fade", node.Name()));
    }
}

template <class T>
bool AnimatedValue::BindAlpha(Node& node) {
    T* faded = node.Get<T>();
    if (!faded)
        return false;
    // The lifetime watched is the faded component's, not the node's, because the two functions
    // below hold a bare pointer to it.
    _target = faded;
    _read = [faded] { return faded->Alpha(); };
    _write = [faded](float alpha) { faded->SetAlpha(Clamp01(alpha)); };
    return true;
}

float AnimatedValue::Neutral() {
    if (Adds(_channel))
        return 0;
    if (Multiplies(_channel))
        return 1;
    // Alpha and Active have no fixed neutral value, so it is whatever others last gave them.
    NoticeOthers();
    return _rest;
}

float AnimatedValue::Current() {
    return _hasRest ? _current : Neutral();
}

void AnimatedValue::Set(float value) {
    if (!_target.IsAlive())
        return;
    // Must come before the new value is stored, as it may reset both the rest and the current
    // value.
    NoticeOthers();
    _current = value;
    const float wanted = Adds(_channel) ? _rest + value : Multiplies(_channel) ? _rest * value : value;
    if (wanted == _written)
        return;
    _write(wanted);
    // Read back because the writer may change the value: an alpha of 1.2 is passed on as 1.
    // Remembering 1.2 would make that 1 look like someone else's change.
    _written = _read();
}

void AnimatedValue::NoticeOthers() {
    if (!_target.IsAlive())
        return;
    const float actual = _read();
    if (_hasRest && actual == _written)
        return;
    _hasRest = true;
    // With a rest of 10, Set(3) writes 13. If a tween then moves the node to 20, the next Set(3)
    // finds 20 instead of 13, rests there and writes 23.
    _rest = _written = actual;
    _current = Adds(_channel) ? 0 : Multiplies(_channel) ? 1 : _rest;
}

bool IsOutOfSight(const Node& node) {
    // In world units: more than any rig reaches from its node.
    constexpr Vector2 margin{1.5f, 1.5f};
    const Rect view = Camera::MainView();
    return !Rect{view.min - margin, view.max + margin}.Contains(node.Position());
}

}
