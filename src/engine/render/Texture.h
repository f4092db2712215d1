#pragma once

#include "engine/render/AtlasEntry.h"
#include "engine/render/Picture.h"

#include <span>

namespace com::Ostavel {

/// A grid of pixels to draw from. It costs no graphics memory, and needs no graphics context, until it is drawn.
/// Row 0 is the top row.
class Texture {
public:
    enum class Format {
        /// Four bytes a pixel, colour premultiplied by alpha.
        Rgba,
        /// One byte a pixel: the signed distance to a glyph's edge, 128 on the edge and more inside.
        Distance,
    };

    /// A blank texture whose pixels are written at run time.
    Texture(Format format, int width, int height);
    /// A sprite's pixels, which stay in their atlas file.
    Texture(std::filesystem::path atlas, const AtlasEntry& entry);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Each level of detail is half the size of the one before. A run-time texture has only level 0.
    int LevelCount() const { return _atlas.empty() ? 1 : AtlasEntry::LevelCount; }
    int Width(int level = 0) const { return AtlasEntry::AtLevel(_width, level); }
    int Height(int level = 0) const { return AtlasEntry::AtLevel(_height, level); }
    Vector2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    /// A distance reads as the same value in all four channels.
    Picture Read(int level = 0) const;

    // Run-time textures. Both may be called in the middle of painting.
    /// Replaces a block of pixels; `pixels` holds its rows from the top, without padding.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    /// Adds blank pixels on the right and below; what is there keeps its coordinates.
    void Grow(int width, int height);

private:
    friend class TextureCache;

    /// Where one level lies in the cache, which holds it for as long as the cache's epoch stays the same.
    struct Placement {
        int epoch = 0;
        int x = 0;
        int y = 0;
    };

    int BytesPerPixel() const { return _format == Format::Rgba ? 4 : 1; }
    Picture ReadRows(int top, int bottom) const;

    Format _format = Format::Rgba;
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    std::filesystem::path _atlas;
    decltype(AtlasEntry::offsets) _offsets{};

    mutable std::array<Placement, AtlasEntry::LevelCount> _placements;
    /// The rows written since the cache last looked; none when the two are equal.
    mutable int _changedTop = 0;
    mutable int _changedBottom = 0;
};

}
