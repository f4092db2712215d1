#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the prize wheel known to content.
void RegisterSpinWheel();

}
