#pragma once

namespace com::Ostavel {

/// Makes the screen stack and the transitions known to content.
void RegisterScreenKit();

}
