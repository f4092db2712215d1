/*
 * Hands the type system the popup's screen and view in one call, together with the flask and bolt
 * behaviours they show.
 */
#include "game/screens/boost_videos/RegisterBoostVideos.h"

#include "engine/content/Type.h"
#include "game/screens/boost_videos/TemporaryBoostVideoRewardedPicture.h"
#include "game/screens/boost_videos/TemporaryBoostVideoRewardedScreen.h"

namespace com::Ostavel::Mirefold {

void RegisterBoostVideos() {
    Types::Register<Lightning, TemporaryBoostVideoRewardedPicture, TemporaryBoostVideoRewardedScreen,
                    TemporaryBoostVideoRewardedView>();
}

}
