#include "app/Game.h"
#include "framework/core/RegisterCore.h"
#include "game/shell/audio/RegisterGameAudio.h"
#include "kit/audio/RegisterAudio.h"
#include "kit/buttons/RegisterButtons.h"
#include "kit/scrolling/RegisterScrolling.h"
#include "kit/text/RegisterTextHelpers.h"

namespace com::Ostavel::Mirefold {

void RegisterTypes() {
    HalcyraFramework::RegisterCore();
    RegisterAudio();
    RegisterGameAudio();
    RegisterButtons();
    RegisterScrolling();
    RegisterTextHelpers();
}

}
