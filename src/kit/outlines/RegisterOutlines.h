#pragma once

namespace com::Ostavel {

/// Makes the outlines known to content.
void RegisterOutlines();

}
