#pragma once

#include "engine/core/Event.h"

namespace com::Ostavel {

/// The three sounds that all screens share. The kit raises them, and the game's audio plays them.
struct ScreenSounds {
    static inline Event<> OnOpen;
    static inline Event<> OnClose;
    static inline Event<> OnRefusal;
};

}
