#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {

class LineRenderer;

/// Tweens of one point of a line. Those of one coordinate leave the other alone, so two can run together.
namespace LineRendererExtensions {

Tween DOMove(LineRenderer& renderer, int index, Vector2 to, float duration);
Tween DOMoveX(LineRenderer& renderer, int index, float to, float duration);
Tween DOMoveY(LineRenderer& renderer, int index, float to, float duration);

}

}
