#include "game/screens/shop/RegisterShopScreens.h"

#include "engine/content/Type.h"
#include "game/screens/shop/ShopView.h"

namespace com::Ostavel::Mirefold {

void RegisterShopScreens() {
    Types::Register<ShopView, ShopScreen>();
}

}
