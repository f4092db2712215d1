/*
 * Registers the audio controller's type, so that content can use it.
 */
#include "game/shell/audio/RegisterGameAudio.h"

#include "engine/content/Type.h"
#include "game/shell/audio/GameAudioController.h"

namespace com::Ostavel::Mirefold {

void RegisterGameAudio() {
    Types::Register<GameAudioController>();
}

}
