#pragma once

namespace com::Ostavel {

/// Makes the idle motions and colour pulses known to content.
void RegisterMotion();

}
