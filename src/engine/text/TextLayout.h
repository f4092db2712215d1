#pragma once

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace com::Ostavel {

class Sprite;

/// Sets a rich text in lines. The text is shaped once; it can then be measured and fitted to any number of boxes.
/// A line is as high as its font size, with its capitals in the middle.
class TextLayout {
public:
    struct Typography {
        FontWeight weight = FontWeight::ExtraBold;
        float size = 40;
        /// In ems: added after each letter, and from one baseline to the next.
        float letterSpacing = 0;
        float lineHeight = 1.2f;
    };

    /// A side of the box that is not above 0 sets no limit.
    struct Fit {
        Rect box;
        /// Where the lines lie in spare room, as a pivot does in its rectangle.
        Vector2 alignment;
        bool wrap = true;
        /// How far the text may shrink to stay in the box; 1 keeps its size.
        float minScale = 1;

        friend bool operator==(const Fit&, const Fit&) = default;
    };

    /// A character as it was set. `advance` and `size` already include the shrinking.
    struct Placed {
        /// Its cell's left end on the baseline.
        Vector2 pen;
        float advance = 0;
        float size = 0;
        /// Where in the cell the glyph starts.
        float inset = 0;
        unsigned glyph = Font::NoGlyph;
        const Sprite* sprite = nullptr;

        Rect Cell() const;
        Rect SpriteRect() const;
    };

    TextLayout(std::string_view markup, const Typography& typography);

    const RichText& Source() const { return _source; }

    // The unshrunk text, on unwrapped lines and wrapped at a width.
    Vector2 NaturalSize() const { return _naturalSize; }
    float HeightAt(float width);

    // Fitting. The rest describe the last `Arrange`, which costs nothing when repeated.
    void Arrange(const Fit& fit);
    /// One for each of the source's characters.
    const std::vector<Placed>& Characters() const { return _placed; }
    const Rect& Bounds() const { return _bounds; }
    std::optional<std::string> LinkAt(Vector2 point) const;
    float Scale() const { return _scale; }
    bool Overflows() const { return _overflows; }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// Down from the top of the text.
        float baseline = 0;
    };
    struct Block {
        std::vector<Line> lines;
        Vector2 size;
        bool splitsWord = false;
    };

    Block Break(float width) const;
    void AddLine(Block& block, std::size_t begin, std::size_t end) const;

    Typography _typography;
    RichText _source;
    std::vector<Placed> _shaped;
    Vector2 _naturalSize;
    /// The last width that was asked about, and the height at it.
    Vector2 _wrappedSize;

    std::optional<Fit> _fit;
    std::vector<Placed> _placed;
    Rect _bounds;
    float _scale = 1;
    bool _overflows = false;
};

}
