#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::Ostavel {

/// One character of a text with all that the tags around it ask for. Lengths are in UI units.
struct RichCharacter {
    static constexpr int None = -1;

    char32_t code = 0;
    float size = 0;
    float rise = 0;
    /// The width of the cell it is centred in, or 0 for its own width.
    float monospace = 0;
    std::optional<Color> color;
    bool struck = false;
    std::optional<Color> strikeColor;
    /// Indices into the text's `links` and `sprites`.
    int link = None;
    int sprite = None;
    /// Whether a sprite takes the colour of the letters around it.
    bool tinted = false;
};

/// A text with its tags taken out: color, size, voffset, mspace, s, link, br and sprite. Any input is accepted: what is
/// not a well-formed tag shows as written, a stray closing tag is ignored, and broken UTF-8 gives replacement marks.
struct RichText {
    static RichText Parse(std::string_view markup, float fontSize);
    /// The words alone, on one line.
    std::string PlainText() const;

    std::vector<RichCharacter> characters;
    std::vector<std::string> links;
    std::vector<std::string> sprites;
};

}
