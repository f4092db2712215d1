#include "app/Game.h"
#include "framework/core/RegisterCore.h"
#include "game/shell/audio/RegisterGameAudio.h"
#include "kit/audio/RegisterAudio.h"

namespace com::Ostavel::Mirefold {

void RegisterTypes() {
    HalcyraFramework::RegisterCore();
    RegisterAudio();
    RegisterGameAudio();
}

}
