#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the tutorials and the guided challenges known to content.
void RegisterTutorials();

}
