#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace com::Ostavel {

enum class FontWeight { Bold, ExtraBold };

/// One weight of the game's typeface: it picks and spaces glyphs, and makes each one's distance field when it is first
/// drawn. Lengths are in ems.
class Font {
public:
    /// How far from a glyph's edge its distance field reaches, and the resolution it is kept at.
    static constexpr float Spread = 0.22f;
    static constexpr float TexelsPerEm = 64;
    static constexpr float CapHeight = 0.73f;

    struct ShapedGlyph {
        /// `NoGlyph` for a character that was merged into the one before it.
        unsigned glyph = NoGlyph;
        float advance = 0;
    };
    static constexpr unsigned NoGlyph = ~0u;

    struct GlyphImage {
        /// From the pen on the baseline; empty for a blank.
        Rect bounds;
        Rect texels;
    };

    static Font& Get(FontWeight weight);
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// One entry for each character, kerned.
    std::vector<ShapedGlyph> Shape(std::span<const char32_t> text) const;

    const GlyphImage& Image(unsigned glyph);
    /// Makes the distance fields of these characters' glyphs now, ahead of their first drawing. Returns how many were
    /// new.
    int Prepare(std::span<const char32_t> characters);
    const Texture& Atlas() const { return _atlas; }

private:
    struct Face;

    GlyphImage Render(unsigned glyph);
    Rect Store(std::span<const std::uint8_t> pixels, int width, int height);

    std::unique_ptr<Face> _face;
    std::unordered_map<unsigned, GlyphImage> _images;
    Texture _atlas;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}
