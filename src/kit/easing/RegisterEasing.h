#pragma once

namespace com::Ostavel {

/// Makes the easing animations known to content.
void RegisterEasing();

}
