#pragma once

#include "engine/content/Object.h"
#include "kit/audio/AudioInterfaces.h"

#include <vector>

namespace com::Ostavel {

class AudioClip;
class AudioSource;
class EngineAudioGroup;
class EngineAudioProvider;

enum class EClipMode { Single, Random, SequentialLoop, SequentialAndRepeatLast };

/// Chooses the clip, volume and pitch for each playing of an audio event.
class EngineAudioPlayer : public Object, public IAudioPlayer {
public:
    static void Describe(Type<EngineAudioPlayer>& type);

    void Setup(IAudioProvider* provider, IAudioGroup* group) override;
    void Dispose() override {}

    PlayingSound Play() override;
    PlayingSound Play(float fadeDuration) override;

    EClipMode ClipMode() const { return _clipMode; }
    /// Null before Setup and once the provider's scene is gone.
    EngineAudioProvider* AudioProvider() const;
    EngineAudioGroup* AudioGroup() const { return _audioGroup; }

    // Each call draws afresh.
    virtual AudioSource* GetAudioSource();
    virtual AudioClip* GetClip();
    float GetVolume() const;
    float GetPitch() const;

protected:
    virtual PlayingSound CreateAudioController() = 0;

private:
    EClipMode _clipMode = EClipMode::Single;
    AudioClip* _clip = nullptr;
    std::vector<AudioClip*> _clips;
    float _volume = 1;
    bool _useRandomVolume = false;
    float _volumeVariation = 0;
    float _pitch = 1;
    bool _useRandomPitch = false;
    float _pitchVariation = 0;
    Handle<EngineAudioProvider> _audioProvider;
    EngineAudioGroup* _audioGroup = nullptr;
    size_t _currentClipIndex = 0;
};

/// Repeats its clip on a source of its own until it is stopped.
class LoopEngineAudioPlayer : public EngineAudioPlayer {
protected:
    PlayingSound CreateAudioController() override;
};

/// Plays its clip once on the shared source, over whatever else sounds there.
class OneShotEngineAudioPlayer : public EngineAudioPlayer {
public:
    AudioSource* GetAudioSource() override;

protected:
    PlayingSound CreateAudioController() override;
};

}
