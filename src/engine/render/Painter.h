#pragma once

#include "engine/render/DrawList.h"

#include <optional>
#include <span>

namespace com::Ostavel {

class Sprite;

/// How a picture is coloured. Colours are straight, not premultiplied.
struct Paint {
    Color color{1, 1, 1, 1};
    /// 0 leaves the picture alone, 1 turns it into a white silhouette.
    float flash = 0;
    /// Adds light to what is behind instead of covering it.
    bool additive = false;
};

/// A soft bright band across a picture.
struct Shine {
    /// 0 is just before the band enters the picture, 1 just after it has left.
    float position = 0;
    /// As a fraction of the picture's extent along the band's way.
    float width = 0.3f;
    /// The direction the band travels in, in degrees anticlockwise from the x axis.
    float angle = -30;
    float brightness = 0.7f;
};

/// How a signed-distance glyph is coloured. Distances are the texture's values, from 0 to 1 with the glyph's edge at
/// 0.5.
struct GlyphPaint {
    Color color{1, 1, 1, 1};
    /// The glyph is filled where the distance is above this: lower it for an outline or a shadow.
    float edge = 0.5f;
    /// How much the distance changes from one texel to the next: 0.5 / the field's spread in texels.
    float distancePerTexel = 0.0625f;
};

/// Turns what renderers want to show into a draw list: plain vertices, made without any graphics context.
/// Shapes are given in the space of the current transform, y up, and appear in the order of the calls.
/// Whatever is clipped away, off screen or fully transparent is dropped here.
class Painter {
public:
    /// Empties the list and starts a frame of `width` by `height` pixels that shows `view` of the world.
    void Begin(const Rect& view, int width, int height, Color background);
    const DrawList& List() const { return _list; }

    // Where to draw.
    void SetTransform(const Affine& localToWorld);
    /// Narrows drawing to a rectangle of the world until the matching `PopClip`. Clips cost no draw calls.
    void PushClip(const Rect& world);
    void PopClip();
    /// Whether any of a local rectangle lies within the clip and the camera's view.
    bool IsVisible(const Rect& local) const;

    // Pictures. Each lays the sprite over `rect`.
    void DrawRect(const Rect& rect, const Paint& paint);
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint);
    /// A nine-slice. `scale` is the local size of one unit of the border; borders that do not fit shrink.
    void DrawSliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float scale = 1);
    /// Repeats the sprite from the bottom left in tiles of `tileSize`, slid by `offset` tiles.
    void DrawTiled(const Sprite& sprite, const Rect& rect, const Paint& paint, Vector2 tileSize, Vector2 offset = {});
    /// Only the part inside a convex polygon of up to 8 corners, given in fractions of `rect` (filled images).
    void DrawPolygon(const Sprite& sprite, const Rect& rect, const Paint& paint, std::span<const Vector2> corners);

    /// A piece of a line, with smooth sides. Each edge reaches from its end of the piece to the line's left side.
    void DrawStroke(Vector2 from, Vector2 fromEdge, Vector2 to, Vector2 toEdge, Color color);

    /// Until `EndShine`, pictures carry a band of light that crosses `rect`.
    void BeginShine(const Rect& rect, const Shine& shine);
    void EndShine();

    // Text. For an outline, draw every glyph with a lower `edge` first, then every glyph again on top.
    /// `texels` is the glyph's block in a `Distance` texture, in pixels from the top left.
    void DrawGlyph(const Texture& texture, const Rect& rect, const Rect& texels, const GlyphPaint& paint);

    // Full-screen effects.
    /// Until `EndTarget`, drawing goes to a transparent render target of the screen's size.
    void BeginTarget();
    /// Lays a full-screen pass of `material`, which reads the target, over all that was drawn before.
    void EndTarget(const Material& material);
    /// Until `EndSilhouette`, pictures are flat `color` wherever their alpha reaches `alphaCutoff`.
    void BeginSilhouette(Color color, float alphaCutoff);
    void EndSilhouette();

private:
    class Polygon;
    using Shading = DrawList::Shading;

    /// A measure that changes evenly across the screen.
    struct Ramp {
        Vector2 slope;
        float offset;

        float At(Vector2 pixel) const { return slope.x * pixel.x + slope.y * pixel.y + offset; }
    };

    /// `across` runs from -1 to 1 over the band.
    struct Band {
        Ramp across;
        float brightness;
    };

    /// The level of detail for a sprite laid over a local area of `size`.
    int LevelFor(const Sprite& sprite, Vector2 size) const;
    /// Lays `part` of the sprite, in fractions of its size, over `rect`.
    void DrawPart(const Sprite& sprite, int level, const Rect& rect, const Rect& part, const Paint& paint);
    void DrawPicture(const Texture& texture, int level, Polygon& polygon, const Paint& paint);
    void DrawBand(const Texture& texture, int level, const Polygon& picture, float alpha);
    /// False when nothing is left.
    bool Clip(Polygon& polygon) const;
    void Emit(const Texture& texture, int level, const Polygon& polygon, const Shading& shading);

    DrawList _list;
    Affine _worldToPixels;
    Affine _localToPixels;
    /// Pixels to a local unit, along each axis.
    Vector2 _magnification;
    /// In pixels; the first is the screen.
    std::vector<Rect> _clips;
    std::optional<Band> _band;
    std::optional<Shading> _silhouette;
    std::size_t _targetBegin = 0;
    std::size_t _targetFirstVertex = 0;
};

}
