#pragma once

namespace com::Ostavel {

/// Makes the small widgets known to content.
void RegisterWidgets();

}
