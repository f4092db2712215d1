#pragma once

#include "engine/render/Painter.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace com::Ostavel {

/// Paints a laid-out text layer by layer (lip, outline, letters, sprites, strikes), so that no letter's outline covers
/// its neighbour.
class TextPainter {
public:
    TextPainter(Painter& painter, const TextLayout& layout, const TextStyle& style, int maxCharacters);

    /// `color` is that of untagged letters, and its alpha the whole text's. `tint` is the part of it that also dims
    /// whatever has a colour of its own.
    void Draw(Color color, Color tint);

private:
    void DrawGlyph(size_t index, Color color, float thickening = 0, float drop = 0);

    Painter& _painter;
    const TextLayout& _layout;
    const TextStyle& _style;
    Font& _font;
    size_t _count;
};

}
