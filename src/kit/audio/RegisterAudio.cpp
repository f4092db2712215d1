/*
 * Hands the audio kit's classes to the type registry in one call; the abstract EngineAudioPlayer
 * is not among them, only its two concrete players.
 */
#include "kit/audio/RegisterAudio.h"

#include "engine/content/Type.h"
#include "kit/audio/AudioEvent.h"
#include "kit/audio/AudioEventEmitter.h"
#include "kit/audio/AudioManager.h"
#include "kit/audio/EngineAudioGroup.h"
#include "kit/audio/EngineAudioPlayer.h"
#include "kit/audio/EngineAudioProvider.h"

namespace com::Ostavel {

void RegisterAudio() {
    Types::Register<AudioEvent, AudioEventEmitter, AudioManager, EngineAudioGroup, EngineAudioProvider,
                    LoopEngineAudioPlayer, OneShotEngineAudioPlayer>();
}

}
