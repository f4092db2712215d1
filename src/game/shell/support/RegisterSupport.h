#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the support settings known to content.
void RegisterSupport();

}
