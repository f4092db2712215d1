#pragma once

#include "engine/core/Routines.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::Mirefold {

/// Keeps a text at the time that is left, from now until the routine is killed or the text is gone. With a term, the
/// time is that term's {0}.
RoutineHandle ShowCountdown(Text& text, std::function<double()> secondsLeft, std::string term = {},
                            double period = 0.1);

}
