/*
 * Runs rsvg-convert to turn an SVG into a PNG, decodes that into premultiplied pixels, and crops,
 * resizes and measures the result. The box that Content returns can go straight to Cropped.
 * Cropped and Resized return new bitmaps, so one rendered picture can be cut many times.
 */
#include "Bitmap.h"

#include <spawn.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace com::Ostavel::Atlas {
namespace {

bool Run(std::vector<std::string> command) {
    // These pointers lead into the strings of command, which must stay alive and unchanged until
    // the child has been started.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // A child that a signal ends, or that exits with a code other than 0, leaves a nonzero status
    // and counts as failed.
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

Bitmap Blank(int width, int height) {
    return {width, height, decltype(Bitmap::pixels)(static_cast<std::size_t>(width) * height)};
}

} // namespace

Bitmap Bitmap::Render(const std::filesystem::path& svg, int zoom, const std::filesystem::path& scratch) {
    if (!Run({"rsvg-convert", "--zoom", std::to_string(zoom), "--output", scratch, svg}))
        throw std::runtime_error(svg.string() + ": rsvg-convert failed");

    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load(scratch.c_str(), &width, &height, nullptr, 4), stbi_image_free);
    std::filesystem::remove(scratch);
    if (!decoded)
        throw std::runtime_error(svg.string() + ": " + stbi_failure_reason());

    Bitmap bitmap = Blank(width, height);
    std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * 4);
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Alpha
    // itself is left alone.
    for (auto& pixel : bitmap.pixels)
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    return bitmap;
}

Bitmap Bitmap::Cropped(const Box& box) const {
    Bitmap part = Blank(box.right - box.left, box.bottom - box.top);
    for (int y = 0; y < part.height; ++y)
        std::copy_n(&pixels.at((box.top + y) * width + box.left), part.width, &part.pixels[y * part.width]);
    return part;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height)
        return *this;
    Bitmap resized = Blank(newWidth, newHeight);
    // With colours premultiplied, all four channels can be filtered alike, and transparent pixels
    // do not bleed colour into their neighbours.
    stbir_resize_uint8_generic(pixels[0].data(), width, height, 0, resized.pixels[0].data(), newWidth, newHeight, 0, 4,
                               STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    return resized;
}

Bitmap::Box Bitmap::Content() const {
    // The box starts inside out, so the first visible pixel sets every side. Rows run downwards,
    // so the latest y + 1 is the bottom.
    Box box{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[y * width + x][3] != 0)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
    // Nothing was visible; one transparent pixel keeps later steps from getting an empty bitmap.
    if (box.right == 0)
        return {0, 0, 1, 1};

    // Cutting on a grid keeps the smaller levels' pixels in step with those of the whole picture.
    constexpr int Grid = 4, Margin = 2;
    // A left edge at 11 becomes 9, then 8; a right edge at 21 becomes 26, then 24, or the limit if
    // that is smaller.
    const auto before = [](int edge) { return std::max(edge - Margin, 0) / Grid * Grid; };
    const auto after = [](int edge, int limit) { return std::min((edge + Margin + Grid - 1) / Grid * Grid, limit); };
    return {before(box.left), before(box.top), after(box.right, width), after(box.bottom, height)};
}

} // namespace com::Ostavel::Atlas
