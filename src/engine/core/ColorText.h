#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace com::Ostavel {

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}
