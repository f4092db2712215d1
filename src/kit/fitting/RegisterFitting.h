#pragma once

namespace com::Ostavel {

/// Makes the screen fitters known to content.
void RegisterFitting();

}
