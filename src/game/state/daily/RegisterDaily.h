#pragma once

namespace com::Ostavel::Mirefold {

/// The daily missions, the daily gift and the badges it sets.
void RegisterDaily();

}
