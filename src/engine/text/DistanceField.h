#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace com::Ostavel {

/// A straight piece of a closed outline, in pixels.
struct OutlineEdge {
    Vector2 from;
    Vector2 to;
};

/// Measures how far each pixel's centre lies from a shape's outline, row by row from y = 0: 128 on the outline, 255 at
/// `spread` pixels inside and 0 at `spread` pixels outside.
std::vector<std::uint8_t> MeasureDistanceField(std::span<const OutlineEdge> edges, int width, int height, float spread);

}
