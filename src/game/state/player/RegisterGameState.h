#pragma once

namespace com::Ostavel::Mirefold {

/// Makes the player's state known to content, and to the layers below that ask about it.
void RegisterGameState();

}
