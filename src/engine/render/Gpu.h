#pragma once

#include "engine/render/Picture.h"
#include "engine/render/TextureCache.h"

#include <map>
#include <string>

namespace com::Ostavel {

/// Draws draw lists with OpenGL ES 3, in one call unless they use the render target. It needs a current context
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
    std::size_t TextureBytes() const { return std::size_t{4} * _cache.Width() * _cache.Height(); }

private:
    void DrawTriangles(std::size_t begin, std::size_t end);
    void UseTarget(int width, int height);
    void DrawPass(const Material& material);

    TextureCache _cache;
    std::vector<DrawList::Vertex> _vertices;
    unsigned _program;
    int _pixelSize;
    int _drawCalls = 0;

    unsigned _target = 0;
    int _targetWidth = 0;
    int _targetHeight = 0;
    /// By shader source.
    std::map<std::string, unsigned> _passPrograms;
};

}
