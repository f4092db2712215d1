#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the side panel's links known to content.
void RegisterLinks();

}
