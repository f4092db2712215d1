#pragma once

#include "engine/render/DrawList.h"

#include <memory>

namespace com::Ostavel {

struct Picture;

/// The one texture on the graphics device. Whatever a frame draws is packed into it on first use, at the level of
/// detail it is drawn at, so a frame needs no texture changes and memory follows what is on screen.
/// When it is full it starts afresh with what the current frame needs. It must die before its graphics context.
class TextureCache {
public:
    /// Binds its texture to the active unit, where it must stay.
    TextureCache();
    ~TextureCache();

    /// Loads what the list needs, and fills `vertices` with the list's own, their texels now coordinates in the cache.
    void Prepare(const DrawList& list, std::vector<DrawList::Vertex>& vertices);

    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    struct Packer;

    void Resize(int width, int height);
    void Clear();
    /// False when the device has no larger texture.
    bool Grow();
    /// False when there is no room; the cache must then be cleared.
    bool LoadMissing(const DrawList& list);
    /// Writes rows of a level from `top` on, repeating the outermost pixels into the gutter around it.
    void Upload(const Texture& texture, int level, int top, const Picture& rows) const;

    std::unique_ptr<Packer> _packer;
    unsigned _name = 0;
    int _width = 0;
    int _height = 0;
    int _epoch = 0;
    /// The area asked for since the cache was last cleared.
    long _wanted = 0;
};

}
