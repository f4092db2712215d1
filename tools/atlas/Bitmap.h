#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace com::Ostavel::Atlas {

/// Premultiplied RGBA pixels, top row first, with the few operations that cutting up a sheet takes.
struct Bitmap {
    struct Box {
        int left, top, right, bottom;
    };

    /// Renders an SVG file through rsvg-convert, by way of the PNG file `scratch`.
    static Bitmap Render(const std::filesystem::path& svg, int zoom, const std::filesystem::path& scratch);

    Bitmap Cropped(const Box& box) const;
    Bitmap Resized(int newWidth, int newHeight) const;
    /// A box around all that is not transparent, with a clear margin for filtering wherever there is room for one.
    Box Content() const;

    int width = 0, height = 0;
    std::vector<std::array<std::uint8_t, 4>> pixels;
};

} // namespace com::Ostavel::Atlas
