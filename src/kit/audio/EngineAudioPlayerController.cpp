/*
 * Start asks the player for a source and settings, then keeps the voice that PlayClip returns; the
 * loop and one-shot controllers differ only in how they launch the clip. Later stops and fades act
 * on that voice, and do nothing if no sound started.
 */
#include "kit/audio/EngineAudioPlayerController.h"

#include "engine/audio/AudioSource.h"
#include "kit/audio/EngineAudioGroup.h"
#include "kit/audio/EngineAudioPlayer.h"

namespace com::Ostavel {

void EngineAudioPlayerController::Play() {
    Start(_model.GetVolume());
}

void EngineAudioPlayerController::Play(float fadeDuration) {
    // Starting at zero volume lets the fade rise from silence; the real volume is drawn only as
    // the fade's target.
    Start(0);
    if (_voice)
        _voice->FadeTo(_model.GetVolume(), fadeDuration);
}

void EngineAudioPlayerController::Stop() {
    if (_voice)
        _voice->Stop();
}

void EngineAudioPlayerController::Stop(float fadeDuration) {
    if (_voice)
        _voice->FadeOut(fadeDuration);
}

void EngineAudioPlayerController::Dispose() {
    if (_voice)
        _voice->CancelFade();
}

void EngineAudioPlayerController::Start(float volume) {
    AudioSource* source = _model.GetAudioSource();
    if (!source)
        return;
    // A reused source still carries the settings of its last sound, so the group is written even
    // when it is null.
    source->SetGroup(_model.AudioGroup() ? _model.AudioGroup()->Group() : nullptr);
    source->SetVolume(volume);
    source->SetPitch(_model.GetPitch());
    _voice = PlayClip(*source, _model.GetClip());
}

Handle<AudioVoice> EngineAudioPlayerController::PlayClip(AudioSource& source, AudioClip* clip) {
    source.SetClip(clip);
    return source.Play();
}

Handle<AudioVoice> LoopEngineAudioPlayerController::PlayClip(AudioSource& source, AudioClip* clip) {
    source.SetLoop(true);
    return EngineAudioPlayerController::PlayClip(source, clip);
}

Handle<AudioVoice> OneShotEngineAudioPlayerController::PlayClip(AudioSource& source, AudioClip* clip) {
    return source.PlayOneShot(clip);
}

}
