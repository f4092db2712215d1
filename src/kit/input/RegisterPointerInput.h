#pragma once

namespace com::Ostavel {

/// Makes the pointer input known to content.
void RegisterPointerInput();

}
