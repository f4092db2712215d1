/*
 * Registers the card tile's type, so that content can use it.
 */
#include "game/shell/cards/RegisterCardPanel.h"

#include "engine/content/Type.h"
#include "game/shell/cards/CardPanel.h"

namespace com::Ostavel::Mirefold {

void RegisterCardPanel() {
    Types::Register<CardPanel>();
}

}
