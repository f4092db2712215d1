#pragma once

#include "engine/content/Object.h"
#include "engine/render/Texture.h"

#include <string_view>

namespace com::Ostavel {

/// Sprites are measured in UI units; this many make one world unit.
inline constexpr float UnitsPerWorldUnit = 400;

/// A named picture ("bakery/oven"), with the size, pivot and border that its artist gave it.
class Sprite : public Asset {
public:
    /// The margins of a nine-slice that keep their size.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    /// Makes a resource of every sprite in the folder's atlases. No pixels are read yet.
    static void LoadAtlases(const std::filesystem::path& folder);
    /// The sprite that text shows for `<sprite name="...">`, or null.
    static Sprite* FindInline(std::string_view name);

    Sprite(const std::filesystem::path& atlas, const AtlasEntry& entry);
    /// A sprite made at run time, with `pixelsPerUnit` of the picture's pixels to a world unit.
    Sprite(const Picture& picture, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = UnitsPerWorldUnit);

    /// In UI units, whatever the resolution it is stored at.
    Vector2 Size() const { return _size; }
    /// In fractions of the size, from the bottom left.
    Vector2 Pivot() const { return _pivot; }
    /// A rectangle of `size` with the pivot at the origin.
    Rect AroundPivot(Vector2 size) const { return {-_pivot * size, size - _pivot * size}; }
    const Border& GetBorder() const { return _border; }
    bool HasBorder() const { return _border.left + _border.bottom + _border.right + _border.top > 0; }

    // Pixels.
    /// Transparent margins are not stored: the texture covers `Content`, given in fractions of the size.
    const Texture& GetTexture() const { return _texture; }
    const Rect& Content() const { return _content; }
    /// The whole picture, margins included. It is read from disk each time.
    Picture ReadPixels() const;
    /// Gives a sprite made at run time another picture of the same size.
    void WritePixels(const Picture& picture) { _texture.Write(0, 0, picture.width, picture.height, picture.bytes); }

private:
    Texture _texture;
    Vector2 _size;
    Vector2 _pivot;
    Border _border;
    Rect _content{{0, 0}, {1, 1}};
};

}
