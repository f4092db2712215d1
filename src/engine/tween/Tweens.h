#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/Tween.h"

/// Starts animations. Each takes its target, the end value and the duration in seconds.
namespace com::Ostavel::Tweens {

// Nodes.
Tween Move(NodeRef node, Vector2 world, float seconds);
Tween MoveX(NodeRef node, float world, float seconds);
Tween MoveY(NodeRef node, float world, float seconds);
Tween LocalMove(NodeRef node, Vector2 to, float seconds);
Tween LocalMoveX(NodeRef node, float to, float seconds);
Tween LocalMoveY(NodeRef node, float to, float seconds);
Tween AnchorMove(NodeRef node, Vector2 to, float seconds);
Tween AnchorMoveX(NodeRef node, float to, float seconds);
Tween AnchorMoveY(NodeRef node, float to, float seconds);
Tween SizeDelta(NodeRef node, Vector2 to, float seconds);
Tween Scale(NodeRef node, float to, float seconds);
Tween Scale(NodeRef node, Vector2 to, float seconds);
Tween ScaleX(NodeRef node, float to, float seconds);
Tween ScaleY(NodeRef node, float to, float seconds);
/// The shorter way round.
Tween Rotate(NodeRef node, float degrees, float seconds);
/// All the way from the present angle, reduced to 0..360, so that 1080 is three turns.
Tween RotateBeyond360(NodeRef node, float degrees, float seconds);
/// About the y axis.
Tween Turn(NodeRef node, float degrees, float seconds);
/// In arcs that rise `height` above the straight way. Linear unless given an ease.
Tween LocalJump(NodeRef node, Vector2 to, float height, int jumps, float seconds);
Tween AnchorJump(NodeRef node, Vector2 to, float height, int jumps, float seconds);
/// Swings out by `degrees` and settles back, `vibrato` times a second; `elasticity` is how far it swings past.
Tween PunchRotation(NodeRef node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(NodeRef node, Vector2 by, float seconds, int vibrato = 10, float elasticity = 1);

// Anything else. The functions are called only while `target` lives.

/// Calls `begin` when the tween first moves, then the function it returns with the eased progress.
template <class Begin>
requires std::invocable < std::invoke_result_t<Begin&>
&, float > Tween Custom(const Tracked* target, float seconds, Begin begin) {
    return Tween(Timeline::PlayNew<ValueTimeline<Begin>>(target, seconds, std::move(begin)));
}

/// A float, double, integer, Vector2 or Color, from what `get` gives at the start.
template <class T, class Get, class Set>
Tween To(const Tracked* target, Get get, Set set, T to, float seconds) {
    return Custom(target, seconds, [=] {
        return [=, from = static_cast<T>(get())](float t) {
            if (t == 1)
                set(to);
            else if constexpr (std::is_integral_v<T>)
                set(Saturate<T>(std::round(Lerp<double>(static_cast<double>(from), static_cast<double>(to), t))));
            else
                set(Lerp(from, to, t));
        };
    });
}

template <class T, class Set>
Tween Value(const Tracked* target, T from, T to, float seconds, Set set) {
    return To(
        target, [from] { return from; }, std::move(set), to, seconds);
}

// For a pointer or handle to whatever has the property: a graphic, a sprite renderer, a slider.

template <class Pointer>
Tween Tint(const Pointer& pointer, Color to, float seconds) {
    auto* target = &*pointer;
    return To(
        target, [target] { return target->GetColor(); }, [target](Color color) { target->SetColor(color); }, to,
        seconds);
}

template <class Pointer>
Tween Fade(const Pointer& pointer, float alpha, float seconds) {
    auto* target = &*pointer;
    return To(
        target, [target] { return target->Alpha(); }, [target](float value) { target->SetAlpha(value); }, alpha,
        seconds);
}

template <class Pointer>
Tween Slide(const Pointer& pointer, float to, float seconds) {
    auto* target = &*pointer;
    return To(
        target, [target] { return target->Value(); }, [target](float value) { target->SetValue(value); }, to, seconds);
}

template <class Pointer>
Tween Flash(const Pointer& pointer, float amount, float seconds) {
    auto* target = &*pointer;
    return To(
        target, [target] { return target->FlashAmount(); }, [target](float value) { target->SetFlashAmount(value); },
        amount, seconds);
}

/// An empty sequence, which dies with `owner`.
Ostavel::Sequence Sequence(const Tracked* owner);

// Every tween of one target that is not part of a sequence. A node's tweens are not its components'.
void Kill(const Tracked* target);
void Complete(const Tracked* target);
bool IsTweening(const Tracked* target);

/// Holds the tweens that exist now; those started later run.
void PauseAll();
void ResumeAll();

/// Joins the frame loop.
void Install();

}
