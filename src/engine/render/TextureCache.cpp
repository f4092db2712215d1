/*
 * Packs the pictures a frame draws into one GL texture and points the frame's vertices at them.
 * Prepare has LoadMissing pack and upload the levels that have no place yet, clearing or growing
 * the texture when they do not fit, then converts the texels. A placement counts only while its
 * epoch equals the cache's, so Clear drops them all by taking a new epoch. The GL calls act on
 * whichever texture is bound, which is why this one must stay bound.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <stb_rect_pack.h>
#include <stdexcept>

namespace com::Ostavel {
namespace {

constexpr int firstSize = 2048;
/// Filtering reads one pixel beyond a picture's edge.
constexpr int gutter = 1;

/// Shared by all caches, so that none mistakes another's placements for its own.
int lastEpoch = 0;

}

// The context points into the nodes, so after they are resized Clear must set it up again.
struct TextureCache::Packer {
    stbrp_context context;
    std::vector<stbrp_node> nodes;
};

TextureCache::TextureCache() : _packer(std::make_unique<Packer>()) {
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    // GL's default filter expects mipmaps; with level 0 alone the texture would be incomplete and
    // could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Resize(firstSize, firstSize);
    Clear();
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &_name);
}

void TextureCache::Prepare(const DrawList& list, std::vector<DrawList::Vertex>& vertices) {
    for (bool fits = LoadMissing(list); !fits;) {
        Clear();
        fits = LoadMissing(list);
        // A frame that takes most of the room by itself would have the cache cleared again and again.
        const bool crowded = _wanted * 3 > 2L * _width * _height;
        // Growing drops the pixels, so a frame that fitted goes round again to be reloaded. At
        // 2048 by 2048, crowded starts above 2,796,202 of the 4,194,304 pixels. A crowded frame
        // that fits is accepted when the device allows no larger texture.
        if ((!fits || crowded) && Grow())
            fits = false;
        else if (!fits)
            throw std::runtime_error("The pictures on screen do not fit the graphics device's largest texture");
    }

    vertices = list.vertices;
    std::size_t next = 0;
    for (const auto& [texture, level, end] : list.runs) {
        const Texture::Placement& placement = texture->_placements[level];
        if (texture->_changedTop != texture->_changedBottom)
            Upload(*texture, level, texture->_changedTop,
                   texture->ReadRows(texture->_changedTop, texture->_changedBottom));

        // Incoming texels are in level 0 pixels. With a texture 100 wide drawn from a level 50
        // wide, placed at x 301 in a cache 2048 wide, texel 40 becomes (301 + 20) / 2048.
        const Vector2 origin{static_cast<float>(placement.x) / _width, static_cast<float>(placement.y) / _height};
        const Vector2 scale{static_cast<float>(texture->Width(level)) / texture->Width() / _width,
                            static_cast<float>(texture->Height(level)) / texture->Height() / _height};
        for (; next < end; ++next)
            vertices[next].texel = origin + vertices[next].texel * scale;
    }
}

void TextureCache::Resize(int width, int height) {
    _width = width;
    _height = height;
    _packer->nodes.resize(width);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void TextureCache::Clear() {
    // Counting starts at 1, so the epoch 0 of a new Placement never matches.
    _epoch = ++lastEpoch;
    _wanted = 0;
    stbrp_init_target(&_packer->context, _width, _height, _packer->nodes.data(), _width);
}

bool TextureCache::Grow() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // Width doubles first, then height: 2048 by 2048, 4096 by 2048, 4096 by 4096. In both shapes
    // the side about to grow ends at twice the height, so one test covers both.
    if (_height * 2 > largest)
        return false;
    if (_width == _height)
        Resize(_width * 2, _height);
    else
        Resize(_width, _height * 2);
    return true;
}

bool TextureCache::LoadMissing(const DrawList& list) {
    std::vector<stbrp_rect> missing;
    for (int i = 0; i < std::ssize(list.runs); ++i) {
        const auto& [texture, level, end] = list.runs[i];
        // Stamping the epoch before packing makes a second run with the same level skip it. It
        // also means that after a failed packing the levels look placed although they are not,
        // hence the need to clear.
        if (std::exchange(texture->_placements[level].epoch, _epoch) == _epoch)
            continue;
        missing.push_back({i, texture->Width(level) + 2 * gutter, texture->Height(level) + 2 * gutter});
        // The gutter counts too: a level of 100 by 50 adds 102 * 52 = 5304.
        _wanted += missing.back().w * missing.back().h;
    }
    if (missing.empty())
        return true;
    if (!stbrp_pack_rects(&_packer->context, missing.data(), static_cast<int>(missing.size())))
        return false;

    for (const stbrp_rect& rect : missing) {
        const auto& [texture, level, end] = list.runs[rect.id];
        texture->_placements[level] = {_epoch, rect.x + gutter, rect.y + gutter};
        Upload(*texture, level, 0, texture->Read(level));
    }
    return true;
}

void TextureCache::Upload(const Texture& texture, int level, int top, const Picture& rows) const {
    // Rows from the middle of a level get no gutter above or below, as it would overwrite their
    // neighbours. In a level 10 high, 3 rows from top 4 are written as 3 rows; all 10 from top 0
    // become 12, starting one row higher.
    const int above = top == 0 ? gutter : 0;
    const int below = top + rows.height == texture.Height(level) ? gutter : 0;
    Picture padded(rows.width + 2 * gutter, above + rows.height + below);
    const int rowBytes = 4 * rows.width;
    std::uint8_t* out = padded.bytes.data();
    for (int y = -above; y < rows.height + below; ++y) {
        const std::uint8_t* row = &rows.bytes[std::clamp(y, 0, rows.height - 1) * rowBytes];
        out = std::copy_n(row, 4, out);
        out = std::copy_n(row, rowBytes, out);
        out = std::copy_n(row + rowBytes - 4, 4, out);
    }

    const Texture::Placement& placement = texture._placements[level];
    glTexSubImage2D(GL_TEXTURE_2D, 0, placement.x - gutter, placement.y + top - above, padded.width, padded.height,
                    GL_RGBA, GL_UNSIGNED_BYTE, padded.bytes.data());
    texture._changedTop = texture._changedBottom = 0;
}

}
