#include "game/screens/market/RegisterMarketScreens.h"

#include "game/screens/market/video_rewards/DynamicInteractiveElementRewardScreen.h"
#include "game/screens/market/video_rewards/DynamicInteractiveElementsView.h"
#include "game/screens/market/video_rewards/OfflineRewardScreen.h"

namespace com::Ostavel::Mirefold {

void RegisterMarketScreens() {
    Types::Register<OfflineRewardView, OfflineRewardScreen>();
    Types::Register<DynamicInteractiveElementsView, DynamicInteractiveElementRewardView,
                    DynamicInteractiveElementRewardScreen>();
}

}
