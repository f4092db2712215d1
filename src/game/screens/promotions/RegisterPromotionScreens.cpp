/*
 * Registers the promotion popups, their views and the PromotionsView that chooses between them, so
 * that content can name these types.
 */
#include "game/screens/promotions/RegisterPromotionScreens.h"

#include "engine/content/Type.h"
#include "game/screens/promotions/PromoteTemporaryBoostScreen.h"
#include "game/screens/promotions/PromoteTimeJumpScreen.h"
#include "game/screens/promotions/PromotionsView.h"

namespace com::Ostavel::Mirefold {

void RegisterPromotionScreens() {
    Types::Register<PromotionsView, PromoteTemporaryBoostScreen, PromoteTemporaryBoostView, PromoteTimeJumpScreen,
                    PromoteTimeJumpView>();
}

}
