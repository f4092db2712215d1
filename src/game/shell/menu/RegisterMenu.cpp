/*
 * Registers the menu and its tab buttons in one call, for content to use.
 */
#include "game/shell/menu/RegisterMenu.h"

#include "engine/content/Type.h"
#include "game/shell/menu/MenuView.h"
#include "game/shell/menu/SelectMenuButton.h"

namespace com::Ostavel::Mirefold {

void RegisterMenu() {
    Types::Register<MenuView, SelectMenuButton>();
}

}
