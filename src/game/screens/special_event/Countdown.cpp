/*
 * Writes the remaining time into a text at once and then once per period.
 */
#include "game/screens/special_event/Countdown.h"

#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "framework/core/numbers/BigNumbersHelper.h"

namespace com::Ostavel::Mirefold {

RoutineHandle ShowCountdown(Text& text, std::function<double()> secondsLeft, std::string term, double period) {
    // Owns the callback and the term because it outlives this call. The text is only referenced,
    // which holds because the routine is tied to it.
    const auto write = [&text, secondsLeft = std::move(secondsLeft), term = std::move(term)] {
        const std::string time = BigNumbersHelper::FormatAsTime(static_cast<float>(secondsLeft()), true);
        text.SetText(term.empty() ? time : Localization::Translate(term, time));
    };
    write();
    return Routines::Every(&text, period, write);
}

}
