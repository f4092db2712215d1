/*
 * Holds pixels either in memory, where they can be written and grown, or in an atlas file, from
 * which each read unpacks them afresh. An empty `_atlas` marks the first kind. Writes widen a
 * single span of changed rows.
 */
#include "engine/render/Texture.h"

#include <fstream>
#include <stdexcept>
#include <zstd.h>

namespace com::Ostavel {

Texture::Texture(Format format, int width, int height)
    : _format(format), _width(width), _height(height), _pixels(BytesPerPixel() * width * height) {}

Texture::Texture(std::filesystem::path atlas, const AtlasEntry& entry)
    : _width(entry.pixels[0]), _height(entry.pixels[1]), _atlas(std::move(atlas)), _offsets(entry.offsets) {}

Picture Texture::Read(int level) const {
    // Pixels in memory come back at full size, whatever `level` is.
    if (_atlas.empty())
        return ReadRows(0, _height);

    // A level ends where the next begins, so the last level needs one more offset after it.
    // Offsets 100 and 350 make 250 packed bytes.
    std::string packed(_offsets.at(level + 1) - _offsets[level], '\0');
    std::ifstream(_atlas, std::ios::binary).seekg(_offsets[level]).read(packed.data(), std::ssize(packed));
    Picture picture(Width(level), Height(level));
    // One comparison catches every failure, because zstd returns errors as values far above any
    // real size. A missing file leaves `packed` all zeros, which is no zstd frame.
    if (ZSTD_decompress(picture.bytes.data(), picture.bytes.size(), packed.data(), packed.size()) !=
        picture.bytes.size())
        throw std::runtime_error(_atlas.string() + " is missing or damaged");
    return picture;
}

Picture Texture::ReadRows(int top, int bottom) const {
    Picture rows(_width, bottom - top);
    const std::uint8_t* source = _pixels.data() + top * _width * BytesPerPixel();
    // Outside `Rgba`, the shift repeats one source byte through all four channels: output bytes 4
    // to 7 all take source byte 1.
    const int shift = _format == Format::Rgba ? 0 : 2;
    for (std::size_t i = 0; i < rows.bytes.size(); ++i)
        rows.bytes[i] = source[i >> shift];
    return rows;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const int rowBytes = width * BytesPerPixel();
    // Checked before anything is copied, so a refused write changes nothing.
    if (!_atlas.empty() || std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height ||
        std::ssize(pixels) < rowBytes * height)
        throw std::out_of_range("The pixels do not fit the texture");

    for (int row = 0; row < height; ++row)
        std::copy_n(pixels.data() + row * rowBytes, rowBytes,
                    _pixels.data() + ((y + row) * _width + x) * BytesPerPixel());
    // Equal ends mean that no change is pending, so the old top must not count. Rows 10 to 20 and
    // then 40 to 50 become one span, 10 to 50.
    _changedTop = _changedTop == _changedBottom ? y : std::min(_changedTop, y);
    _changedBottom = std::max(_changedBottom, y + height);
}

void Texture::Grow(int width, int height) {
    const int oldWidth = std::exchange(_width, std::max(width, _width));
    const int oldHeight = std::exchange(_height, std::max(height, _height));
    // A new buffer and not a resize, because a wider row shifts all the rows after it; `Write`
    // copies each old row to its new place.
    const auto old = std::exchange(_pixels, std::vector<std::uint8_t>(BytesPerPixel() * _width * _height));
    Write(0, 0, oldWidth, oldHeight, old);
    _placements = {};
}

}
