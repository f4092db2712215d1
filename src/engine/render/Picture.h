#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace com::Ostavel {

/// Pixels that the processor can read and write: premultiplied RGBA, with row 0 at the top.
struct Picture {
    Picture(int width, int height) : width(width), height(height), bytes(std::size_t{4} * width * height) {}

    /// In straight alpha. A place outside the picture reads as the nearest pixel inside.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width;
    int height;
    std::vector<std::uint8_t> bytes;
};

/// A colour channel from 0 to 1 as a byte.
constexpr std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

}
