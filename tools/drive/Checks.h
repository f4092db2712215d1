#pragma once

#include "Player.h"

namespace com::Ostavel::Drive {

/// After play that may have left the game anywhere: backs out until the tower is on show with no screen over it.
void ReturnToTower(Player& player);
/// Back on the tower, buys a level of some shop with a tap, or fails.
void BuyLevel(Player& player);

/// Fails unless each counter on show comes to agree with the balance of its currency once the coins in flight land.
void CheckCounters(Player& player);

}
