#pragma once

#include "engine/render/Picture.h"
#include "engine/render/TextureCache.h"

#include <map>
#include <string>

namespace com::Ostavel {

/// Draws draw lists with OpenGL ES 3, in one call unless they use render targets. It needs a current context
/// for as long as it lives, and leaves its objects to die with that context.
class Gpu {
public:
    Gpu();

    /// Draws the list with its bottom left corner at the given pixel of the surface, and bars all around it.
    void Draw(const DrawList& list, int left = 0, int bottom = 0);
    /// The bottom left corner of the surface, made opaque.
    Picture Read(int width, int height) const;

    // Figures for the last frame.
    int DrawCalls() const { return _drawCalls; }
    /// What the full-screen passes covered, each pixel counted once a pass.
    long PassPixels() const { return _passPixels; }
    std::size_t TextureBytes() const { return std::size_t{4} * _cache.Width() * _cache.Height(); }

private:
    /// A render target of the screen's size.
    struct Target {
        unsigned framebuffer = 0;
        unsigned texture = 0;
        int width = 0;
        int height = 0;
    };

    void DrawTriangles(std::size_t begin, std::size_t end);
    /// Binds the target, at the given size, and leaves clearing it to the caller.
    void UseTarget(Target& target, int width, int height);
    /// Lays the material's pass, which reads the target, over an area of the screen given in fractions of it.
    void DrawPass(const Material& material, const Target& target, const Rect& area);

    TextureCache _cache;
    std::vector<DrawList::Vertex> _vertices;
    unsigned _program;
    int _pixelSize;
    int _drawCalls = 0;
    long _passPixels = 0;

    /// One for each detour of a list, kept for the next.
    std::vector<Target> _targets;
    /// By shader source.
    std::map<std::string, unsigned> _passPrograms;
};

}
