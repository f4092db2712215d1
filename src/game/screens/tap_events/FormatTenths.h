#pragma once

#include "engine/core/Math.h"
#include "engine/localization/Format.h"

namespace com::Ostavel::Mirefold {

/// Fills {0} with the whole seconds and {1} with the tenths. It rounds first, so 9.96 reads 10.0.
inline std::string FormatTenths(std::string_view specifier, float seconds) {
    const int tenths = Saturate<int>(std::round(seconds * 10));
    return Format(specifier, tenths / 10, tenths % 10);
}

}
