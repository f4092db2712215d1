/*
 * Converts single pixels between the stored premultiplied bytes and straight-alpha colours: `Set`
 * multiplies by alpha, and `At` divides it out again.
 */
#include "engine/render/Picture.h"

#include <stb_image_write.h>
#include <stdexcept>

namespace com::Ostavel {

Color Picture::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes[4 * (std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1))];
    const float alpha = pixel[3];
    // Both numbers are on the byte scale, so their quotient needs no 255: a stored 64 at alpha 128
    // reads as 0.5. Alpha 0 has no colour to recover.
    return alpha == 0 ? Color::Clear() : Color{pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, alpha / 255};
}

void Picture::Set(int x, int y, Color color) {
    if (x < 0 || x >= width || y < 0 || y >= height)
        throw std::out_of_range("The pixel is outside the picture");
    const Color stored = (color * color.a).WithAlpha(color.a);
    std::ranges::transform(std::array{stored.r, stored.g, stored.b, stored.a}, &bytes[4 * (y * width + x)], ToByte);
}

void Picture::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width, height, 4, bytes.data(), 0))
        throw std::runtime_error("Cannot write " + file.string());
}

}
