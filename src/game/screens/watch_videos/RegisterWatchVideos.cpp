/*
 * Registers the rewarded-video popup and its view in one call, since the two types work as a pair.
 */
#include "game/screens/watch_videos/RegisterWatchVideos.h"

#include "engine/content/Type.h"
#include "game/screens/watch_videos/WatchVideoRewardedScreen.h"

namespace com::Ostavel::Mirefold {

void RegisterWatchVideos() {
    Types::Register<WatchVideoRewardedScreen, WatchVideoRewardedView>();
}

}
