/*
 * Measures a text once at full size, breaks it into lines and places it in a box. The constructor
 * parses the markup and fills `_shaped` with one entry per character; Break and AddLine make lines
 * of these for a given width without changing them. Arrange searches for a scale at which the
 * lines fit and writes the scaled copy `_placed`, which LinkAt reads, so Arrange has to run first.
 * Inside a block, heights run down from its top, while placed pens have y upwards.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Diagnostics.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <set>

namespace com::Ostavel {
namespace {

// In ems.
constexpr float Descent = (1 - Font::CapHeight) / 2;
// This centres capitals in the line: it runs from -0.135 to 0.865 around the baseline, so its
// middle is 0.365, half the capital height of 0.73.
constexpr float Ascent = 1 - Descent;
constexpr float SpriteHeight = 1.18f;
constexpr float SpriteMargin = 0.06f;
/// The typeface's own space all but vanishes between outlined words.
constexpr float SpaceWidth = 0.27f;

/// Lets a box that was sized from the text's own measure hold it.
constexpr float Tolerance = 0.05f;
// Each step halves the range of scales: between 0.45 and 1, eight steps leave 0.55 / 256, about
// 0.002.
constexpr int FitSteps = 8;
constexpr float Unbounded = std::numeric_limits<float>::infinity();

// Covers line breaks, tabs and other controls. A no-break space is not blank, so Break finds no
// word start after it.
bool IsBlank(char32_t code) {
    return code <= ' ';
}

const Sprite* FindSprite(const std::string& name) {
    static std::set<std::string> reported;
    const Sprite* sprite = Sprite::FindInline(name);
    if (!sprite && reported.insert(name).second)
        Diagnostics::Error("Text", "No sprite has the inline name \"" + name + '"');
    return sprite;
}

float SpriteWidth(const Sprite& sprite) {
    return SpriteHeight * sprite.Size().x / sprite.Size().y;
}

}

Rect TextLayout::Placed::Cell() const {
    return {pen - Vector2{0, Descent * size}, pen + Vector2{advance, Ascent * size}};
}

Rect TextLayout::Placed::SpriteRect() const {
    return Rect::Around(Cell().Center(), Vector2{SpriteWidth(*sprite), SpriteHeight} * size);
}

TextLayout::TextLayout(std::string_view markup, const Typography& typography)
    : _typography(typography), _source(RichText::Parse(markup, typography.size)) {
    std::vector<char32_t> codes;
    for (const RichCharacter& character : _source.characters)
        codes.push_back(character.code);
    const std::vector<Font::ShapedGlyph> glyphs = Font::Get(typography.weight).Shape(codes);

    for (std::size_t i = 0; i < codes.size(); ++i) {
        const RichCharacter& character = _source.characters[i];
        Placed& shaped = _shaped.emplace_back();
        float advance = 0;
        if (character.sprite != RichCharacter::None) {
            shaped.sprite = FindSprite(_source.sprites[character.sprite]);
            advance = shaped.sprite ? SpriteWidth(*shaped.sprite) + 2 * SpriteMargin : 0;
        } else if (character.code == ' ' || character.code == '\t' || character.code == U'\u00A0') {
            advance = SpaceWidth + typography.letterSpacing;
        } else if (!IsBlank(character.code)) {
            shaped.glyph = glyphs[i].glyph;
            advance = glyphs[i].advance + typography.letterSpacing;
        }
        shaped.size = character.size;
        shaped.advance = advance * character.size;
        if (character.monospace > 0) {
            // Needs the character's own advance, so it comes before the cell's width replaces
            // that: 20 in a cell of 30 gives an inset of 5, and a character wider than its cell
            // gets a negative one.
            shaped.inset = (character.monospace - shaped.advance) / 2;
            shaped.advance = character.monospace;
        }
    }
    _wrappedSize = _naturalSize = Break(Unbounded).size;
}

// Remembers the last width asked for, so asking again with the same one costs no new breaking. A
// width of 0 or less means no limit.
float TextLayout::HeightAt(float width) {
    if (width != _wrappedSize.x)
        _wrappedSize = {width, Break(width > 0 ? width : Unbounded).size.y};
    return _wrappedSize.y;
}

void TextLayout::Arrange(const Fit& fit) {
    if (std::exchange(_fit, fit) == fit)
        return;
    const Vector2 box = fit.box.Size();
    const float width = box.x > 0 ? box.x : Unbounded;
    const float height = box.y > 0 ? box.y : Unbounded;
    // The shapes stay at full size and the box is enlarged instead: a box 300 wide at scale 0.5 is
    // broken at 600.
    const auto breakAt = [&](float scale) { return Break(fit.wrap ? width / scale : Unbounded); };
    const auto fits = [&](const Block& block, float scale) {
        return !block.splitsWord && block.size.x <= width / scale + Tolerance &&
               block.size.y <= height / scale + Tolerance;
    };

    _scale = 1;
    Block block = breakAt(_scale);
    if (!fits(block, _scale) && fit.minScale < 1) {
        float tooLarge = 1;
        // From here `_scale` is the largest scale found to fit, or else the minimum, and tooLarge
        // is one that did not fit. With a minimum of 0.45, 0.725 is tried first. The floor of 0.01
        // keeps the divisions by the scale finite.
        _scale = std::max(fit.minScale, 0.01f);
        for (int step = 0; step < FitSteps; ++step) {
            const float middle = (_scale + tooLarge) / 2;
            (fits(breakAt(middle), middle) ? _scale : tooLarge) = middle;
        }
        block = breakAt(_scale);
    }
    _overflows = !fits(block, _scale);

    const Vector2 size = block.size * _scale;
    const Vector2 corner = fit.box.min + (box - size) * fit.alignment;
    _bounds = {corner, corner + size};
    // Starts from the unscaled shapes each time, so that scales do not multiply up over repeated
    // calls.
    _placed = _shaped;
    for (const Line& line : block.lines) {
        float x = fit.box.min.x + (box.x - line.width * _scale) * fit.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Placed& placed = _placed[i];
            placed.pen = {x, _bounds.max.y + (_source.characters[i].rise - line.baseline) * _scale};
            placed.advance *= _scale;
            placed.size *= _scale;
            placed.inset *= _scale;
            x += placed.advance;
        }
    }
}

std::optional<std::string> TextLayout::LinkAt(Vector2 point) const {
    for (std::size_t i = 0; i < _placed.size(); ++i) {
        const int link = _source.characters[i].link;
        if (link != RichCharacter::None && _placed[i].Cell().Contains(point))
            return _source.links[link];
    }
    return std::nullopt;
}

TextLayout::Block TextLayout::Break(float width) const {
    Block block;
    std::size_t begin = 0;
    std::size_t wordStart = 0;
    float x = 0;
    for (std::size_t i = 0; i < _shaped.size();) {
        const char32_t code = _source.characters[i].code;
        // The first character of a line never sticks out, so every line takes at least one and the
        // loop ends. Blanks may hang past the edge.
        const bool sticksOut = !IsBlank(code) && i > begin && x + _shaped[i].advance > width + Tolerance;
        if (code == '\n' || sticksOut) {
            block.splitsWord |= sticksOut && wordStart == begin;
            // Going back to wordStart moves the whole word down. At width 100, with letters of 20
            // and a space of 10, "aaa bbb" reaches 110 at its second "b" and breaks before the
            // first. A word that began the line is cut at i, which Arrange counts as not fitting.
            const std::size_t end = code == '\n' ? i + 1 : wordStart > begin ? wordStart : i;
            AddLine(block, begin, end);
            i = begin = wordStart = end;
            x = 0;
        } else {
            x += _shaped[i++].advance;
            if (IsBlank(code))
                wordStart = i;
        }
    }
    if (begin < _shaped.size())
        AddLine(block, begin, _shaped.size());
    return block;
}

void TextLayout::AddLine(Block& block, std::size_t begin, std::size_t end) const {
    Line line{begin, end};
    float x = 0;
    float ascent = 0;
    float descent = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const RichCharacter& character = _source.characters[i];
        x += _shaped[i].advance;
        if (!IsBlank(character.code))
            line.width = x;
        // The break after a resized line stands outside its tags, and must not set the line's height.
        if (!IsBlank(character.code) || i == begin) {
            ascent = std::max(ascent, Ascent * character.size + character.rise);
            descent = std::max(descent, Descent * character.size - character.rise);
        }
    }
    // The extra room stands between lines and not above the first. At size 40 and line height 1.2
    // it is 8: the first line takes 34.6 + 5.4 = 40, and the second baseline lies at 40 + 8 + 34.6
    // = 82.6.
    const float gap = block.lines.empty() ? 0 : (_typography.lineHeight - 1) * _typography.size;
    line.baseline = block.size.y + gap + ascent;
    block.size = {std::max(block.size.x, line.width), line.baseline + descent};
    block.lines.push_back(line);
}

}
