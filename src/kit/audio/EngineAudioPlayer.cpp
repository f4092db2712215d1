/*
 * Supplies the source, clip, volume and pitch that a controller asks for when it starts a sound.
 * Both Play overloads create a fresh controller, start it and give it to the caller. Until Setup
 * has supplied a provider there is no source, and the controller returned has started nothing.
 */
#include "kit/audio/EngineAudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "kit/audio/EngineAudioGroup.h"
#include "kit/audio/EngineAudioPlayerController.h"
#include "kit/audio/EngineAudioProvider.h"

namespace com::Ostavel {
namespace {

float Vary(float value, bool isRandom, float variation) {
    // A value of 1 with a variation of 0.2 comes out between 0.8 and 1.2; the result is not
    // clamped here.
    return isRandom ? value + Random::Range(-variation, variation) : value;
}

}

void EngineAudioPlayer::Describe(Type<EngineAudioPlayer>& type) {
    type.Field("clipMode", &EngineAudioPlayer::_clipMode)
        .Optional("clip", &EngineAudioPlayer::_clip)
        .Field("clips", &EngineAudioPlayer::_clips)
        .Field("volume", &EngineAudioPlayer::_volume)
        .Field("useRandomVolume", &EngineAudioPlayer::_useRandomVolume)
        .Field("volumeVariation", &EngineAudioPlayer::_volumeVariation)
        .Field("pitch", &EngineAudioPlayer::_pitch)
        .Field("useRandomPitch", &EngineAudioPlayer::_useRandomPitch)
        .Field("pitchVariation", &EngineAudioPlayer::_pitchVariation);
}

void EngineAudioPlayer::Setup(IAudioProvider* provider, IAudioGroup* group) {
    // The casts give null for a provider or group of another back end; without a provider nothing
    // sounds, without a group the source gets none.
    _audioProvider = dynamic_cast<EngineAudioProvider*>(provider);
    _audioGroup = dynamic_cast<EngineAudioGroup*>(group);
}

PlayingSound EngineAudioPlayer::Play() {
    PlayingSound controller = CreateAudioController();
    controller->Play();
    return controller;
}

PlayingSound EngineAudioPlayer::Play(float fadeDuration) {
    PlayingSound controller = CreateAudioController();
    controller->Play(fadeDuration);
    return controller;
}

EngineAudioProvider* EngineAudioPlayer::AudioProvider() const {
    return _audioProvider;
}

AudioSource* EngineAudioPlayer::GetAudioSource() {
    return _audioProvider ? _audioProvider->GetAudioSource() : nullptr;
}

AudioClip* EngineAudioPlayer::GetClip() {
    // An empty list falls back to the single clip, which also keeps Pick and the index below off
    // an empty vector.
    if (_clipMode == EClipMode::Single || _clips.empty())
        return _clip;
    if (_clipMode == EClipMode::Random)
        return Random::Pick(_clips);

    // The index outlives a playing, so successive plays of three clips give 0, 1, 2, then 0 again
    // in SequentialLoop, or 2 from then on in SequentialAndRepeatLast.
    AudioClip* clip = _clips[_currentClipIndex];
    if (_currentClipIndex + 1 < _clips.size())
        ++_currentClipIndex;
    else if (_clipMode == EClipMode::SequentialLoop)
        _currentClipIndex = 0;
    return clip;
}

float EngineAudioPlayer::GetVolume() const {
    return Vary(_volume, _useRandomVolume, _volumeVariation);
}

float EngineAudioPlayer::GetPitch() const {
    return Vary(_pitch, _useRandomPitch, _pitchVariation);
}

PlayingSound LoopEngineAudioPlayer::CreateAudioController() {
    return std::make_unique<LoopEngineAudioPlayerController>(*this);
}

AudioSource* OneShotEngineAudioPlayer::GetAudioSource() {
    return AudioProvider() ? AudioProvider()->GetOneShotAudioSource() : nullptr;
}

PlayingSound OneShotEngineAudioPlayer::CreateAudioController() {
    return std::make_unique<OneShotEngineAudioPlayerController>(*this);
}

}
