/*
 * Turns enabling, disabling and the Play and Stop actions into calls on an audio event, and keeps
 * the controller of the latest playing so that Stop can reach it.
 */
#include "kit/audio/AudioEventEmitter.h"

#include "engine/content/Resources.h"
#include "kit/audio/AudioEvent.h"

namespace com::Ostavel {

void AudioEventEmitter::Describe(Type<AudioEventEmitter>& type) {
    type.Extends<Component>()
        .Field("event", &AudioEventEmitter::_audioEvent)
        .Field("playOnEnable", &AudioEventEmitter::_playOnEnable)
        .Field("playWithFade", &AudioEventEmitter::_playWithFade)
        .Field("playFadeDuration", &AudioEventEmitter::_playFadeDuration)
        .Field("stopOnDisable", &AudioEventEmitter::_stopOnDisable)
        .Field("stopWithFade", &AudioEventEmitter::_stopWithFade)
        .Field("stopFadeDuration", &AudioEventEmitter::_stopFadeDuration)
        .Action("Play", &AudioEventEmitter::Play)
        .Action("Stop", &AudioEventEmitter::Stop);
}

void AudioEventEmitter::Play() {
    // A new sound replaces the stored controller without stopping the one before, which plays on
    // out of Stop's reach.
    if (_audioEvent)
        _audioController = _playWithFade ? _audioEvent->Play(_playFadeDuration) : _audioEvent->Play();
}

void AudioEventEmitter::Stop() {
    // Moving the controller out leaves the member null, so a second Stop does nothing.
    if (const PlayingSound sound = std::move(_audioController))
        _stopWithFade ? sound->Stop(_stopFadeDuration) : sound->Stop();
}

void AudioEventEmitter::OnEnable() {
    if (_playOnEnable)
        Play();
}

void AudioEventEmitter::OnDisable() {
    if (_stopOnDisable)
        Stop();
}

}
