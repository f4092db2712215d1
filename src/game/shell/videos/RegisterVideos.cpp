/*
 * Registers the concrete types of the video feature in one call; the abstract `VideoScreen` is not
 * among them.
 */
#include "game/shell/videos/RegisterVideos.h"

#include "engine/content/Type.h"
#include "game/shell/videos/AdView.h"
#include "game/shell/videos/RequestAdScreen.h"
#include "game/shell/videos/WatchVideoButton.h"
#include "game/shell/videos/WatchVideoRewardedWidget.h"

namespace com::Ostavel::Mirefold {

void RegisterVideos() {
    Types::Register<AdView, RequestAdScreen, RequestAdView, WatchVideoButton, WatchVideoRewardedWidget>();
}

}
