/*
 * Draws a finished layout in passes over the same leading characters, so a dark layer lies under
 * the letters of its neighbours too. Glyph passes share one helper and differ in colour,
 * thickening and drop. The painter, layout and style are held by reference and must outlive this
 * object.
 */
#include "engine/text/TextPainter.h"

namespace com::Ostavel {
namespace {

/// In ems.
constexpr float StrikeThickness = 0.1f;

}

// A negative limit counts as 0 and draws nothing; one beyond the text's length draws the whole
// text.
TextPainter::TextPainter(Painter& painter, const TextLayout& layout, const TextStyle& style, int maxCharacters)
    : _painter(painter), _layout(layout), _style(style), _font(Font::Get(style.weight)),
      _count(std::min<size_t>(layout.Characters().size(), std::max(maxCharacters, 0))) {}

// Replacing the tint's alpha lets sprites and letters with their own colour fade along with the
// rest. At alpha 0.5 the ink gets 0.25 before its own alpha is applied.
void TextPainter::Draw(Color color, Color tint) {
    tint.a = color.a;
    const auto& source = _layout.Source().characters;
    const auto& placed = _layout.Characters();
    const auto colorOf = [&](size_t i) { return source[i].color ? *source[i].color * tint : color * _style.color; };

    // The layers overlap, so the dark ones fade sooner than the letters or they would muddy them.
    const Color ink = _style.outlineColor * tint.WithAlpha(color.a * color.a);
    for (size_t i = 0; _style.lip > 0 && i < _count; ++i)
        DrawGlyph(i, ink, _style.outline, _style.lip);
    for (size_t i = 0; _style.outline > 0 && i < _count; ++i)
        DrawGlyph(i, ink, _style.outline);
    for (size_t i = 0; i < _count; ++i)
        DrawGlyph(i, colorOf(i));

    for (size_t i = 0; i < _count; ++i) {
        if (placed[i].sprite)
            _painter.DrawSprite(*placed[i].sprite, placed[i].SpriteRect(), {source[i].tinted ? colorOf(i) : tint});
        if (source[i].struck) {
            const Rect line =
                Rect::Around(placed[i].Cell().Center(), {placed[i].advance, StrikeThickness * placed[i].size});
            _painter.DrawRect(line, {source[i].strikeColor ? *source[i].strikeColor * tint : colorOf(i)});
        }
    }
}

void TextPainter::DrawGlyph(size_t index, Color color, float thickening, float drop) {
    const TextLayout::Placed& placed = _layout.Characters()[index];
    const Font::GlyphImage& image = _font.Image(placed.glyph);
    if (image.bounds.IsEmpty())
        return;
    const Vector2 origin = placed.pen + Vector2{placed.inset, -drop * placed.size};
    // The edge value is 0.5 for a plain letter and falls to 0 as the thickening reaches
    // Font::Spread.
    _painter.DrawGlyph(_font.Atlas(),
                       {origin + image.bounds.min * placed.size, origin + image.bounds.max * placed.size}, image.texels,
                       {color, 0.5f - 0.5f * thickening / Font::Spread, 0.5f / (Font::Spread * Font::TexelsPerEm)});
}

}
