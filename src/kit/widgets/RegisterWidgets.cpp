/*
 * Hands the widget classes to the type registry in one call. SwingingBarPanelValue is not listed,
 * being a plain struct that SwingingBar holds.
 */
#include "kit/widgets/RegisterWidgets.h"

#include "engine/content/Type.h"
#include "kit/widgets/FilterTick.h"
#include "kit/widgets/MenuGroup.h"
#include "kit/widgets/StickyTitle.h"
#include "kit/widgets/SwingingBar.h"
#include "kit/widgets/TakeColorFromBottomPixel.h"
#include "kit/widgets/TextVisibleCharacters.h"

namespace com::Ostavel {

void RegisterWidgets() {
    Types::Register<FilterTick, MenuGroup, StickyTitle, SwingingBar, TakeColorFromBottomPixel, TextVisibleCharacters>();
}

}
