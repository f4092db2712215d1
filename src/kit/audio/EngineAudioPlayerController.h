#pragma once

#include "engine/core/Handle.h"
#include "kit/audio/AudioInterfaces.h"

namespace com::Ostavel {

class AudioClip;
class AudioSource;
class AudioVoice;
class EngineAudioPlayer;

/// Starts, fades and stops one playing of an event. It holds the voice rather than the source, which other sounds
/// share or take over.
class EngineAudioPlayerController : public IAudioPlayerController {
public:
    explicit EngineAudioPlayerController(EngineAudioPlayer& model) : _model(model) {}

    void Play() override;
    void Play(float fadeDuration) override;
    void Stop() override;
    void Stop(float fadeDuration) override;
    void Dispose() override;

protected:
    virtual Handle<AudioVoice> PlayClip(AudioSource& source, AudioClip* clip);

private:
    void Start(float volume);

    EngineAudioPlayer& _model;
    Handle<AudioVoice> _voice;
};

class LoopEngineAudioPlayerController : public EngineAudioPlayerController {
public:
    using EngineAudioPlayerController::EngineAudioPlayerController;

protected:
    Handle<AudioVoice> PlayClip(AudioSource& source, AudioClip* clip) override;
};

class OneShotEngineAudioPlayerController : public EngineAudioPlayerController {
public:
    using EngineAudioPlayerController::EngineAudioPlayerController;

protected:
    Handle<AudioVoice> PlayClip(AudioSource& source, AudioClip* clip) override;
};

}
