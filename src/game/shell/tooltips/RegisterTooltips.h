#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the upgrade tooltips known to content.
void RegisterTooltips();

}
