/*
 * Builds tweens that move, size, scale and turn a node. Most pair a getter with a setter and hand
 * them to To; jumps and punches instead use Custom, with a function that reads the start state and
 * returns the one that applies progress. The node is passed as the tween's target, which ties the
 * tween's life to it.
 */
#include "engine/tween/Tweens.h"

namespace com::Ostavel::Tweens {
namespace {

// A getter and its matching setter as member pointers, so that one helper can serve several
// properties of a node.
struct VectorProperty {
    Vector2 (Node::*get)() const;
    void (Node::*set)(Vector2);
};

constexpr VectorProperty worldPosition{&Node::Position, &Node::SetPosition};
constexpr VectorProperty localPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr VectorProperty anchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr VectorProperty sizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};
constexpr VectorProperty scale{&Node::Scale, &Node::SetScale};

Tween Whole(Node& node, VectorProperty property, Vector2 to, float seconds) {
    const auto get = [&node, property] { return (node.*property.get)(); };
    const auto set = [&node, property](Vector2 value) { (node.*property.set)(value); };
    return To(&node, get, set, to, seconds);
}

// The setter reads the vector anew and replaces one component, so another tween can move the other
// axis at the same time without being overwritten.
Tween Axis(Node& node, VectorProperty property, float Vector2::*axis, float to, float seconds) {
    const auto get = [&node, property, axis] { return (node.*property.get)().*axis; };
    const auto set = [&node, property, axis](float value) {
        Vector2 vector = (node.*property.get)();
        vector.*axis = value;
        (node.*property.set)(vector);
    };
    return To(&node, get, set, to, seconds);
}

// `start` turns the node's present rotation into the angle to run from. It must differ from the
// present one by whole turns, or the node would jump when the tween begins.
Tween Angle(Node& node, float to, float seconds, float (*start)(float present, float to)) {
    const auto get = [&node, to, start] { return start(node.Rotation(), to); };
    const auto set = [&node](float degrees) { node.SetRotation(degrees); };
    return To(&node, get, set, to, seconds);
}

// The start is captured when `begin` runs and not when the tween is made, so a delayed jump leaves
// from where the node is by then.
Tween Jump(Node& node, VectorProperty property, Vector2 to, float height, int jumps, float seconds) {
    const auto begin = [=, &node] {
        return [=, &node, from = (node.*property.get)()](float t) {
            // Each hop is a parabola over a phase from 0 to 1. With 2 jumps, t = 0.25 gives phase
            // 0.5 and a lift of 4 * height * 0.25 = height; at t = 1 the phase is 0 and the node
            // lands on `to`.
            const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
            (node.*property.set)(Lerp(from, to, t) + Vector2{0, 4 * height * phase * (1 - phase)});
        };
    };
    // Linear replaces the OutQuad default, which would make the first hops quicker than the last.
    return Custom(&node, seconds, begin).SetEase(Ease::Linear);
}

/// Runs through ever smaller turning points on alternate sides, from 0 by way of 1 back to 0.
float Swing(float t, float seconds, int vibrato, float elasticity) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings. Two is the least that leaves a turning
    // point between the resting ends.
    const int swings = std::max(2, Saturate<int>(static_cast<float>(vibrato) * seconds));
    const auto turningPoint = [&](int index) {
        if (index <= 0 || index >= swings)
            return 0.0f;
        // With 5 swings and an elasticity of 1 the points are 0, 1, -0.8, 0.6, -0.4, 0. An
        // elasticity of 0 keeps the swing on one side.
        const float reach = 1 - static_cast<float>(index - 1) / static_cast<float>(swings);
        return index % 2 == 1 ? reach : -reach * Clamp01(elasticity);
    };
    const float place = t * static_cast<float>(swings);
    // At t = 1 the index equals the number of swings, where both turning points are 0, so the
    // swing ends exactly at rest.
    const int index = Saturate<int>(place);
    return Lerp(turningPoint(index), turningPoint(index + 1),
                Evaluate(Ease::OutQuad, place - static_cast<float>(index)));
}

}

Tween Move(NodeRef node, Vector2 world, float seconds) {
    return Whole(*node, worldPosition, world, seconds);
}

Tween MoveX(NodeRef node, float world, float seconds) {
    return Axis(*node, worldPosition, &Vector2::x, world, seconds);
}

Tween MoveY(NodeRef node, float world, float seconds) {
    return Axis(*node, worldPosition, &Vector2::y, world, seconds);
}

Tween LocalMove(NodeRef node, Vector2 to, float seconds) {
    return Whole(*node, localPosition, to, seconds);
}

Tween LocalMoveX(NodeRef node, float to, float seconds) {
    return Axis(*node, localPosition, &Vector2::x, to, seconds);
}

Tween LocalMoveY(NodeRef node, float to, float seconds) {
    return Axis(*node, localPosition, &Vector2::y, to, seconds);
}

Tween AnchorMove(NodeRef node, Vector2 to, float seconds) {
    return Whole(*node, anchoredPosition, to, seconds);
}

Tween AnchorMoveX(NodeRef node, float to, float seconds) {
    return Axis(*node, anchoredPosition, &Vector2::x, to, seconds);
}

Tween AnchorMoveY(NodeRef node, float to, float seconds) {
    return Axis(*node, anchoredPosition, &Vector2::y, to, seconds);
}

Tween SizeDelta(NodeRef node, Vector2 to, float seconds) {
    return Whole(*node, sizeDelta, to, seconds);
}

Tween Scale(NodeRef node, float to, float seconds) {
    return Whole(*node, scale, {to, to}, seconds);
}

Tween Scale(NodeRef node, Vector2 to, float seconds) {
    return Whole(*node, scale, to, seconds);
}

Tween ScaleX(NodeRef node, float to, float seconds) {
    return Axis(*node, scale, &Vector2::x, to, seconds);
}

Tween ScaleY(NodeRef node, float to, float seconds) {
    return Axis(*node, scale, &Vector2::y, to, seconds);
}

// Takes the shorter way round by shifting the start. From 350 to 10 the difference of -340 has
// remainder 20, so the tween runs from -10 up to 10.
Tween Rotate(NodeRef node, float degrees, float seconds) {
    return Angle(*node, degrees, seconds,
                 [](float present, float to) { return to - std::remainder(to - present, 360.0f); });
}

// The start is brought into 0 to 360 and the target is left alone, so whole turns are kept: from
// 370 to 720 it runs from 10 to 720.
Tween RotateBeyond360(NodeRef node, float degrees, float seconds) {
    return Angle(*node, degrees, seconds,
                 [](float present, float) { return present - 360 * std::floor(present / 360); });
}

Tween Turn(NodeRef node, float degrees, float seconds) {
    const auto get = [node] { return node->Turn(); };
    const auto set = [node](float value) { node->SetTurn(value); };
    return To(&*node, get, set, degrees, seconds);
}

Tween LocalJump(NodeRef node, Vector2 to, float height, int jumps, float seconds) {
    return Jump(*node, localPosition, to, height, jumps, seconds);
}

Tween AnchorJump(NodeRef node, Vector2 to, float height, int jumps, float seconds) {
    return Jump(*node, anchoredPosition, to, height, jumps, seconds);
}

// The offset is added to the rotation read at the start, and the swing ends at 0, so the node
// returns to that rotation. A second punch begun midway would take the displaced angle as its
// rest.
Tween PunchRotation(NodeRef node, float degrees, float seconds, int vibrato, float elasticity) {
    const auto begin = [=] {
        return [=, rest = node->Rotation()](float t) {
            node->SetRotation(rest + degrees * Swing(t, seconds, vibrato, elasticity));
        };
    };
    return Custom(&*node, seconds, begin).SetEase(Ease::Linear);
}

// `by` is added to the scale, not multiplied: a rest of 1 punched by 0.2 peaks at 1.2.
Tween PunchScale(NodeRef node, Vector2 by, float seconds, int vibrato, float elasticity) {
    const auto begin = [=] {
        return
            [=, rest = node->Scale()](float t) { node->SetScale(rest + by * Swing(t, seconds, vibrato, elasticity)); };
    };
    return Custom(&*node, seconds, begin).SetEase(Ease::Linear);
}

}
