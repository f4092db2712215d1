/*
 * Registers the concrete tooltip types in one call; `TooltipController` is abstract and is not
 * among them.
 */
#include "game/shell/tooltips/RegisterTooltips.h"

#include "game/shell/tooltips/CardUpgradeTooltipController.h"
#include "game/shell/tooltips/GeneratorUpgradeTooltipController.h"

namespace com::Ostavel::Mirefold {

void RegisterTooltips() {
    Types::Register<Tooltip, TooltipManager, CardUpgradeTooltipController, GeneratorUpgradeTooltipController>();
}

}
