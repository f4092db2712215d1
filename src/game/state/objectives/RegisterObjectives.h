#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the objectives known to content.
void RegisterObjectives();

}
