/*
 * Turns shapes into triangles in pixel space and appends them to one draw list. Rectangles,
 * sprites and their variants become convex polygons that go through DrawPicture, which clips them
 * and applies paint, silhouette and shine; strokes and glyphs clip themselves and go straight to
 * Emit, so silhouette and shine do not touch them. Emit is the one place that adds vertices,
 * indices and runs. Begin must come first in a frame, since it sets the world-to-pixel mapping and
 * the bottom clip that the rest relies on. Transform, clips, band and silhouette are state that
 * holds for later calls until changed.
 */
#include "engine/render/Painter.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace com::Ostavel {
namespace {

constexpr Rect wholeSprite{{0, 0}, {1, 1}};

// Strength scales the colour and alpha says how much of the background is covered. They are
// separate so that light can be added: strength 0.5 with alpha 0 brightens what is behind and
// hides none of it.
DrawList::Bytes Premultiplied(Color color, float strength, float alpha) {
    return {ToByte(color.r * strength), ToByte(color.g * strength), ToByte(color.b * strength), ToByte(alpha)};
}

/// One row of values, each in all four channels.
struct Row : Texture {
    Row(std::initializer_list<std::uint8_t> values) : Texture(Format::Distance, static_cast<int>(values.size()), 1) {
        Write(0, 0, Width(), 1, values);
    }
};

// One shared instance, because Emit compares textures by address: plain rectangles drawn in a row
// stay in one run.
const Texture& White() {
    static const Row white{255};
    return white;
}

/// Rises from either side to the middle.
const Texture& Ridge() {
    static const Row ridge{0, 255, 0};
    return ridge;
}

Vector2 Divided(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}

/// The point at `fraction` of the way across a rectangle, and the reverse.
Vector2 PointIn(const Rect& rect, Vector2 fraction) {
    return rect.min + rect.Size() * fraction;
}

Vector2 FractionOf(const Rect& rect, Vector2 point) {
    return Divided(point - rect.min, rect.Size());
}

// The fraction is of the untrimmed sprite with y up, while the texture holds only the content and
// counts y from the top. With content from x 0.25 to 0.75 and y 0 to 1 in a 64 by 128 texture, the
// fraction (0.25, 0) becomes texel (0, 128).
Vector2 TexelOf(const Sprite& sprite, Vector2 fraction) {
    const Vector2 stored = FractionOf(sprite.Content(), fraction);
    return Vector2{stored.x, 1 - stored.y} * sprite.GetTexture().Size();
}

/// The edges of a nine-slice's three cells along one axis: where they lie, and what part of the sprite they show.
struct Slices {
    Slices(float from, float to, float spriteSize, float before, float after, float scale) {
        // Borders of 8 and 12 at scale 1 in a space of 10 get 10 / 20 = 0.5, so the places are 0,
        // 4, 4 and 10 and the middle cell vanishes. Without borders the division by zero is
        // avoided.
        const float fitted = before + after > 0 ? std::min(scale, (to - from) / (before + after)) : 0;
        places = {from, from + before * fitted, to - after * fitted, to};
        // Borders that meet still leave a sliver between them to stretch.
        constexpr float sliver = 1e-4f;
        parts = {0, before / spriteSize, std::max(1 - after / spriteSize, before / spriteSize + sliver), 1};
    }

    std::array<float, 4> places;
    std::array<float, 4> parts;
};

}

/// A convex piece of a texture on its way to the screen.
class Painter::Polygon {
public:
    struct Corner {
        Vector2 position;
        Vector2 texel;
    };

    Polygon() = default;

    /// `texels.min` is the texel at `rect.min`, so for an upright picture it has the greater y.
    Polygon(const Affine& transform, const Rect& rect, const Rect& texels) {
        Add({transform.Point(rect.min), texels.min});
        Add({transform.Point({rect.max.x, rect.min.y}), {texels.max.x, texels.min.y}});
        Add({transform.Point(rect.max), texels.max});
        Add({transform.Point({rect.min.x, rect.max.y}), {texels.min.x, texels.max.y}});
    }

    // Corners must come in order round a convex outline, as Cut and Emit both rely on it. More
    // than the array holds throws.
    void Add(const Corner& corner) { _corners.at(_count++) = corner; }
    std::span<const Corner> Corners() const { return {_corners.data(), _count}; }
    bool IsEmpty() const { return _count < 3; }

    Rect Bounds() const {
        Rect bounds{_corners[0].position, _corners[0].position};
        for (const Corner& corner : Corners())
            bounds = bounds.Union({corner.position, corner.position});
        return bounds;
    }

    /// Keeps the part where `inside(corner)`, which must be linear, is not negative.
    void Cut(auto inside) {
        // Works from a copy, because Add overwrites the corners from the start.
        const Polygon whole = *this;
        _count = 0;
        for (std::size_t i = 0; i < whole._count; ++i) {
            const Corner& from = whole._corners[i];
            const Corner& to = whole._corners[(i + 1) % whole._count];
            const float here = inside(from);
            const float next = inside(to);
            if (here >= 0)
                Add(from);
            // Both signs must be strict: a corner exactly on the line was already kept above and
            // would otherwise be added twice. With 3 here and -1 next, t is 0.75, and position and
            // texel move together so the picture does not slide.
            if ((here > 0 && next < 0) || (here < 0 && next > 0)) {
                const float t = here / (here - next);
                Add({Lerp(from.position, to.position, t), Lerp(from.texel, to.texel, t)});
            }
        }
    }

    /// Keeps the part whose position, or texel, lies in `rect`.
    void CutTo(const Rect& rect, Vector2 Corner::*point) {
        Cut([&](const Corner& corner) { return (corner.*point).x - rect.min.x; });
        Cut([&](const Corner& corner) { return rect.max.x - (corner.*point).x; });
        Cut([&](const Corner& corner) { return (corner.*point).y - rect.min.y; });
        Cut([&](const Corner& corner) { return rect.max.y - (corner.*point).y; });
    }

private:
    /// Eight corners, and one more for each cut: four to the texture, four to the clip and two to a band.
    std::array<Corner, 18> _corners;
    std::size_t _count = 0;
};

void Painter::Begin(const Rect& view, int width, int height, Color background) {
    _list.width = width;
    _list.height = height;
    _list.background = background;
    _list.vertices.clear();
    _list.indices.clear();
    _list.runs.clear();
    _list.detours.clear();

    const Vector2 pixels{static_cast<float>(width), static_cast<float>(height)};
    const Vector2 scale = Divided(pixels, view.Size());
    // Moves the view's lower left corner to pixel (0, 0), y still up. A view from (-8, -4.5) to
    // (8, 4.5) on 1600 by 900 pixels has scale 100, so the world's origin lands on (800, 450).
    _worldToPixels = {{scale.x, 0}, {0, scale.y}, -view.min * scale};
    // The screen is the bottom clip and PopClip never removes it, so _clips.back() is valid from
    // here on.
    _clips.assign(1, {{}, pixels});
    _band.reset();
    _silhouette.reset();
    SetTransform({});
}

void Painter::SetTransform(const Affine& localToWorld) {
    _localToPixels = _worldToPixels * localToWorld;
    const auto length = [](Vector2 axis) { return std::sqrt(axis.x * axis.x + axis.y * axis.y); };
    // The lengths of the axes, so that rotation does not change them: an x axis of (3, 4)
    // magnifies by 5.
    _magnification = {length(_localToPixels.xAxis), length(_localToPixels.yAxis)};
}

void Painter::PushClip(const Rect& world) {
    // Two corners are enough because the mapping from world to pixels only scales and moves.
    // Intersecting with the current clip means that a nested clip can only narrow it.
    _clips.push_back(_clips.back().Intersection({_worldToPixels.Point(world.min), _worldToPixels.Point(world.max)}));
}

void Painter::PopClip() {
    if (_clips.size() > 1)
        _clips.pop_back();
}

bool Painter::IsVisible(const Rect& local) const {
    // Tests the box around the transformed rectangle, so a rotated one may count as visible when
    // only its box touches the clip.
    return _localToPixels.Bounds(local).Overlaps(_clips.back());
}

void Painter::DrawRect(const Rect& rect, const Paint& paint) {
    if (rect.IsEmpty())
        return;
    Polygon quad(_localToPixels, rect, wholeSprite);
    DrawPicture(White(), 0, quad, paint);
}

void Painter::DrawStroke(Vector2 from, Vector2 fromEdge, Vector2 to, Vector2 toEdge, Color color) {
    // The shorter edge counts, since a mitred corner's edge is longer than half the line's width.
    // The negated test below also drops NaN.
    const float halfWidth =
        std::min(_localToPixels.Direction(fromEdge).Length(), _localToPixels.Direction(toEdge).Length());
    if (!(halfWidth > 0))
        return;

    // Half a pixel wider on each side, where it fades out over a whole one.
    const float reach = halfWidth + 0.5f;
    Polygon strip;
    // The sides sit on the centres of the ridge's outer texels, 0.5 and 2.5, with its peak between
    // them at 1.5. Multiplied by reach as gain, the ridge counts pixels from the widened side, so
    // coverage is a half on the line's true edge. A half width of 2 gives a reach of 2.5.
    for (const auto& [end, edge, side] :
         {std::tuple{from, fromEdge, -1.0f}, {to, toEdge, -1.0f}, {to, toEdge, 1.0f}, {from, fromEdge, 1.0f}})
        strip.Add({_localToPixels.Point(end + edge * (side * reach / halfWidth)), {1.5f + side, 0.5f}});
    if (Clip(strip))
        Emit(Ridge(), 0, strip, {{}, Premultiplied(color, color.a, color.a), reach, 0});
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint) {
    DrawPart(sprite, LevelFor(sprite, rect.Size()), rect, wholeSprite, paint);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float scale) {
    if (!sprite.HasBorder())
        return DrawSprite(sprite, rect, paint);

    const Sprite::Border& border = sprite.GetBorder();
    const Slices x(rect.min.x, rect.max.x, sprite.Size().x, border.left, border.right, scale);
    const Slices y(rect.min.y, rect.max.y, sprite.Size().y, border.bottom, border.top, scale);
    // One level for all nine pieces, taken from the sprite's natural size, keeps them equally
    // sharp and in one run however far the middle is stretched.
    const int level = LevelFor(sprite, sprite.Size() * scale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            DrawPart(sprite, level, {{x.places[column], y.places[row]}, {x.places[column + 1], y.places[row + 1]}},
                     {{x.parts[column], y.parts[row]}, {x.parts[column + 1], y.parts[row + 1]}}, paint);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, const Paint& paint, Vector2 tileSize, Vector2 offset) {
    // The clip, brought into local space, limits the loops to tiles that can be seen, however
    // large the rectangle is.
    const Rect shown = rect.Intersection(_localToPixels.Inverse().Bounds(_clips.back()));
    const Vector2 tilePixels = tileSize * _magnification;
    // Tiles under half a pixel are dropped, which also bounds the number of loop steps; the
    // negated comparison catches NaN as well.
    if (shown.IsEmpty() || !(std::min(tilePixels.x, tilePixels.y) >= 0.5f))
        return;

    // With tiles of 2, an offset of 0.25 and the rectangle starting at 0, the origin is -0.5.
    // Column 0 then spans -0.5 to 1.5 and is cut to 0 to 1.5, showing the sprite from 0.25 to 1.
    const Vector2 origin = rect.min - offset * tileSize;
    const Vector2 first = Divided(shown.min - origin, tileSize);
    const Vector2 last = Divided(shown.max - origin, tileSize);
    const auto corner = [&](int column, int row) {
        return origin + tileSize * Vector2{static_cast<float>(column), static_cast<float>(row)};
    };
    const int level = LevelFor(sprite, tileSize);
    for (int row = Saturate<int>(std::floor(first.y)); row < last.y; ++row) {
        for (int column = Saturate<int>(std::floor(first.x)); column < last.x; ++column) {
            const Rect tile{corner(column, row), corner(column + 1, row + 1)};
            const Rect piece = tile.Intersection(rect);
            DrawPart(sprite, level, piece, {FractionOf(tile, piece.min), FractionOf(tile, piece.max)}, paint);
        }
    }
}

void Painter::DrawPolygon(const Sprite& sprite, const Rect& rect, const Paint& paint,
                          std::span<const Vector2> corners) {
    Polygon polygon;
    for (const Vector2 corner : corners)
        polygon.Add({_localToPixels.Point(PointIn(rect, corner)), TexelOf(sprite, corner)});
    const Texture& texture = sprite.GetTexture();
    // Corners may lie in the trimmed margin, where the texture has no texels, so that part is cut
    // off first.
    polygon.CutTo({{}, texture.Size()}, &Polygon::Corner::texel);
    DrawPicture(texture, LevelFor(sprite, rect.Size()), polygon, paint);
}

void Painter::BeginShine(const Rect& rect, const Shine& shine) {
    const Vector2 way{std::cos(Radians(shine.angle)), std::sin(Radians(shine.angle))};
    const float extent = std::abs(way.x * rect.Width()) + std::abs(way.y * rect.Height());
    const float halfWidth = extent * shine.width / 2;
    if (!(halfWidth > 0))
        return;

    // The path is longer than the picture by a full band. At angle 0, width 10 and a band of 0.3,
    // the half width is 1.5 and the middle travels from 6.5 left of the centre to 6.5 right of it,
    // so the band just touches the picture at either end.
    const Vector2 middle = rect.Center() + way * ((shine.position - 0.5f) * (extent + 2 * halfWidth));
    const auto along = [&](Vector2 local) { return (way.x * local.x + way.y * local.y) / halfWidth; };
    const Affine toLocal = _localToPixels.Inverse();
    // Rewrites the measure for pixels, using the transform of this moment: set the transform
    // before BeginShine, as a later change does not move the band.
    _band = Band{{{along(toLocal.xAxis), along(toLocal.yAxis)}, along(toLocal.origin - middle)}, shine.brightness};
}

void Painter::EndShine() {
    _band.reset();
}

void Painter::DrawGlyph(const Texture& texture, const Rect& rect, const Rect& texels, const GlyphPaint& paint) {
    if (paint.color.a <= 0 || rect.IsEmpty())
        return;
    Polygon quad(_localToPixels, rect, {{texels.min.x, texels.max.y}, {texels.max.x, texels.min.y}});
    if (!Clip(quad))
        return;

    // Coverage rises from 0 to 1 over one pixel. The ramp must stay above distance 0, or tiny text would show boxes.
    const float pixelsPerTexel = rect.Height() * (_magnification.x + _magnification.y) / 2 / texels.Height();
    // Gain is the inverse of how much the distance changes over a pixel. At 2 pixels to a texel
    // and 0.0625 per texel it is 32, and the offset for an edge of 0.5 is -15.5, which puts
    // coverage 0.5 right on the edge.
    const float gain = pixelsPerTexel / paint.distancePerTexel;
    const float alpha = Clamp01(paint.color.a);
    Emit(texture, 0, quad,
         {{}, Premultiplied(paint.color, alpha, alpha), gain, std::min(0.5f - paint.edge * gain, 0.0f)});
}

void Painter::BeginTarget() {
    // There is one pair of marks, so targets cannot be nested.
    _targetBegin = _list.indices.size();
    _targetFirstVertex = _list.vertices.size();
}

void Painter::EndTarget(const Material& material) {
    if (_list.indices.size() == _targetBegin)
        return;
    const Vector2 first = _list.vertices[_targetFirstVertex].position;
    // Starts from a real vertex, as an empty rectangle could pull the origin into the area.
    Rect area{first, first};
    for (const DrawList::Vertex& vertex : std::span(_list.vertices).subspan(_targetFirstVertex))
        area = area.Union({vertex.position, vertex.position});
    // Keeps the address of the material, which must therefore live until the list has been drawn.
    _list.detours.push_back({_targetBegin, _list.indices.size(), &material, area});
}

void Painter::BeginSilhouette(Color color, float alphaCutoff) {
    constexpr float sharpness = 255;
    // A steep ramp that reaches 1 at the cutoff and 0 one 255th below it: for 0.5 the offset is
    // -126.5, and 0.5 * 255 - 126.5 = 1. The cap at 0 keeps fully clear texels clear when the
    // cutoff is 0.
    _silhouette =
        Shading{{}, Premultiplied(color, color.a, color.a), sharpness, std::min(1 - alphaCutoff * sharpness, 0.0f)};
}

void Painter::EndSilhouette() {
    _silhouette.reset();
}

int Painter::LevelFor(const Sprite& sprite, Vector2 size) const {
    const Texture& texture = sprite.GetTexture();
    const Vector2 pixels = size * sprite.Content().Size() * _magnification;
    // Filtering copes with shrinking by this much; beyond it the next level, slightly enlarged, looks better.
    constexpr float mostShrinking = 1.7f;
    // The axis that shrinks less decides, so neither gets blurred for the other's sake. With
    // enough levels, 512 texels over 100 pixels go from 5.12 to 2.56 to 1.28, which is level 2.
    float shrinking = std::min(texture.Width() / pixels.x, texture.Height() / pixels.y);
    int level = 0;
    for (; shrinking > mostShrinking && level + 1 < texture.LevelCount(); ++level)
        shrinking /= 2;
    return level;
}

void Painter::DrawPart(const Sprite& sprite, int level, const Rect& rect, const Rect& part, const Paint& paint) {
    const Rect stored = part.Intersection(sprite.Content());
    if (rect.IsEmpty() || stored.IsEmpty())
        return;
    // Edges that are not trimmed keep their exact place, so that neighbouring pieces meet without a crack.
    const Vector2 stretch = Divided(rect.Size(), part.Size());
    // Moves each edge in by what was trimmed there. A whole sprite over 0 to 8 whose content
    // starts at 0.25 is placed from 2 to 8.
    const Rect place{rect.min + (stored.min - part.min) * stretch, rect.max + (stored.max - part.max) * stretch};
    Polygon quad(_localToPixels, place, {TexelOf(sprite, stored.min), TexelOf(sprite, stored.max)});
    DrawPicture(sprite.GetTexture(), level, quad, paint);
}

void Painter::DrawPicture(const Texture& texture, int level, Polygon& polygon, const Paint& paint) {
    const float alpha = Clamp01(paint.color.a);
    if (alpha == 0 || !Clip(polygon))
        return;
    // The silhouette replaces the paint, flash and shine included; of the paint only an alpha of 0
    // still matters.
    if (_silhouette)
        return Emit(texture, level, polygon, *_silhouette);

    const float flash = Clamp01(paint.flash);
    // Flash shifts strength from the tint to flat white: 0.25 leaves 75% of the tint and adds 25%
    // white. The white has alpha 0 because the tint's part already carries the coverage.
    Emit(texture, level, polygon,
         {Premultiplied(paint.color, alpha * (1 - flash), paint.additive ? 0 : alpha),
          Premultiplied(Color::White(), alpha * flash, 0)});
    if (_band)
        DrawBand(texture, level, polygon, alpha);
}

void Painter::DrawBand(const Texture& texture, int level, const Polygon& picture, float alpha) {
    // The light peaks in the band's middle, but values between vertices change evenly, so each
    // side needs its own polygon with vertices on the middle line.
    for (const float side : {-1.0f, 1.0f}) {
        const auto fromMiddle = [&](Vector2 pixel) { return side * _band->across.At(pixel); };
        Polygon half = picture;
        half.Cut([&](const Polygon::Corner& corner) { return fromMiddle(corner.position); });
        half.Cut([&](const Polygon::Corner& corner) { return 1 - fromMiddle(corner.position); });
        if (half.IsEmpty())
            continue;

        Emit(texture, level, half, {});
        // Emit gives all corners one shading, so the light is set afterwards on the vertices it
        // has just appended. It falls from alpha times brightness in the middle to 0 at the band's
        // edge.
        for (DrawList::Vertex& vertex : std::span(_list.vertices).last(half.Corners().size())) {
            const float light = alpha * _band->brightness * (1 - fromMiddle(vertex.position));
            vertex.shading.fill = Premultiplied(Color::White(), light, 0);
        }
    }
}

bool Painter::Clip(Polygon& polygon) const {
    const Rect bounds = polygon.Bounds();
    const Rect shown = bounds.Intersection(_clips.back());
    if (shown.IsEmpty())
        return false;
    // The screen's own edge is left to the graphics device.
    if (_clips.size() > 1 && shown != bounds)
        polygon.CutTo(_clips.back(), &Polygon::Corner::position);
    // Checked again after cutting, since a slanted polygon can miss the clip even where its box
    // overlaps it.
    return !polygon.IsEmpty();
}

void Painter::Emit(const Texture& texture, int level, const Polygon& polygon, const Shading& shading) {
    const auto first = static_cast<std::uint32_t>(_list.vertices.size());
    for (const Polygon::Corner& corner : polygon.Corners())
        _list.vertices.push_back({corner.position, corner.texel, shading});
    // A fan round the first corner, which needs a convex outline: four corners give the triangles
    // 0 1 2 and 0 2 3.
    for (std::uint32_t last = first + 2; last < _list.vertices.size(); ++last) {
        _list.indices.push_back(first);
        _list.indices.push_back(last - 1);
        _list.indices.push_back(last);
    }

    // Only the latest run is extended, even if an earlier one has the same texture, because shapes
    // must appear in the order of the calls. A run's end is the vertex count after it, and the
    // next run starts there.
    if (_list.runs.empty() || _list.runs.back().texture != &texture || _list.runs.back().level != level)
        _list.runs.push_back({&texture, level, 0});
    _list.runs.back().end = _list.vertices.size();
}

}
