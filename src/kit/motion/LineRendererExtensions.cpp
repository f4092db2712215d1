/*
 * Builds tweens that read and write one point of a line through a getter and a setter. The line is
 * held by reference and must outlive the tween, while the index is copied and keeps naming the
 * same position in the line.
 */
#include "kit/motion/LineRendererExtensions.h"

#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"

namespace com::Ostavel::LineRendererExtensions {
namespace {

Tween MoveAlong(float Vector2::*axis, LineRenderer& line, int index, float to, float duration) {
    const auto get = [&line, index, axis] { return line.Position(index).*axis; };
    // Fetches the point again at each step and changes one coordinate, so an x tween and a y tween
    // of the same point keep each other's progress.
    const auto set = [&line, index, axis](float coordinate) {
        Vector2 position = line.Position(index);
        position.*axis = coordinate;
        line.SetPosition(index, position);
    };
    return Tweens::To(&line, get, set, to, duration);
}

}

// Writes both coordinates at each step, so it should not overlap with a tween of x or y on the
// same point.
Tween DOMove(LineRenderer& renderer, int index, Vector2 to, float duration) {
    const auto get = [&renderer, index] { return renderer.Position(index); };
    const auto set = [&renderer, index](Vector2 position) { renderer.SetPosition(index, position); };
    return Tweens::To(&renderer, get, set, to, duration);
}

Tween DOMoveX(LineRenderer& renderer, int index, float to, float duration) {
    return MoveAlong(&Vector2::x, renderer, index, to, duration);
}

Tween DOMoveY(LineRenderer& renderer, int index, float to, float duration) {
    return MoveAlong(&Vector2::y, renderer, index, to, duration);
}

}
