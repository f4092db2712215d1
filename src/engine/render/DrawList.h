#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace com::Ostavel {

class Material;
class Texture;

/// One frame as plain triangles: what a Painter makes and the Gpu draws. Keep one and refill it, and a frame
/// allocates nothing.
struct DrawList {
    using Bytes = std::array<std::uint8_t, 4>;

    /// A pixel is `texel * tint + fill * clamp(texel.alpha * gain + bias)`, premultiplied. Pictures, flashes, light,
    /// silhouettes and glyphs are all this one formula, so they share a shader without branches.
    struct Shading {
        Bytes tint{};
        Bytes fill{};
        float gain = 1;
        float bias = 0;
    };

    struct Vertex {
        /// In pixels from the bottom left.
        Vector2 position;
        /// In pixels of the texture's level 0, from the top left.
        Vector2 texel;
        Shading shading;
    };

    /// The vertices from the end of the last run up to `end` read this texture.
    struct Run {
        const Texture* texture;
        int level;
        std::size_t end;
    };

    /// These indices are drawn to the render target instead of the screen, which then receives `material`'s pass.
    struct Detour {
        std::size_t begin;
        std::size_t end;
        const Material* material;
        /// The pixels that the indices cover.
        Rect area;
    };

    int width = 0;
    int height = 0;
    Color background;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    std::vector<Detour> detours;
};

}
