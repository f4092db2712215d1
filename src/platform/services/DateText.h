#pragma once

#include "engine/core/Math.h"
#include "engine/localization/Format.h"

namespace com::Ostavel {

/// Seconds since 1970 as the services' files show them: "2027-01-15 09:30:00".
inline std::string DateText(double seconds) {
    const std::chrono::sys_seconds moment{std::chrono::seconds(Saturate<std::int64_t>(seconds))};
    return FormatValue(moment, "yyyy-MM-dd HH:mm:ss");
}

}
