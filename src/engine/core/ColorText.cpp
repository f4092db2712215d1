/*
 * Turns hexadecimal color text into channels from 0 to 1, and any other text into nothing.
 */
#include "engine/core/ColorText.h"

#include <charconv>
#include <cstdint>

namespace com::Ostavel {

std::optional<Color> ParseColor(std::string_view text) {
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Without alpha the color is opaque: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}
