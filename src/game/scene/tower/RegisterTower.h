#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the tower known to content, with its floors, their effects and their customers.
void RegisterTower();

}
