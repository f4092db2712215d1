#pragma once

#include "engine/content/Object.h"
#include "kit/audio/AudioInterfaces.h"

#include <vector>

namespace com::Ostavel {

class AudioMixer;
class AudioSource;
class EngineAudioGroup;
class Node;

/// Plays events on the engine's audio sources: one shared by all one-shots, and a growing pool for the rest.
class EngineAudioProvider : public Object, public IAudioProvider {
public:
    static void Describe(Type<EngineAudioProvider>& type);

    void Setup() override;
    void Dispose() override;

    void SetMute(bool mute) override;
    void SetGroupMute(IAudioGroup& group, bool mute) override { group.SetMute(mute); }
    void SetGroupVolume(IAudioGroup& group, float volume) override { group.SetVolume(volume); }

    PlayingSound Play(AudioEvent& event) override;
    PlayingSound Play(AudioEvent& event, float fadeDuration) override;

    /// A pooled source that is not playing.
    AudioSource* GetAudioSource();
    AudioSource* GetOneShotAudioSource() const;

private:
    AudioSource* AddPooledSource();

    std::vector<AudioMixer*> _audioMixers;
    std::vector<EngineAudioGroup*> _audioGroups;
    std::vector<AudioEvent*> _audioEvents;
    Handle<Node> _audioSourcesContainer;
    int _preloadedAudioSources = 1;
    Handle<AudioSource> _oneShotAudioSource;
    std::vector<Handle<AudioSource>> _audioSources;
};

}
