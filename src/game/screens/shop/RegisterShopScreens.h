#pragma once

namespace com::Ostavel::Mirefold {

/// Lets content name the shop, its tiles and its sale skins.
void RegisterShopScreens();

}
