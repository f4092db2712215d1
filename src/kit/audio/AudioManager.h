#pragma once

#include "engine/scene/Component.h"
#include "kit/audio/AudioInterfaces.h"

namespace com::Ostavel {

/// Sets the audio back end up for a scene and plays events through it. A second manager destroys its own node.
class AudioManager : public Component {
public:
    static void Describe(Type<AudioManager>& type);

    void SetMute(bool mute) { _provider->SetMute(mute); }
    void SetGroupMute(IAudioGroup& group, bool mute) { _provider->SetGroupMute(group, mute); }
    void SetGroupVolume(IAudioGroup& group, float volume) { _provider->SetGroupVolume(group, volume); }

    PlayingSound Play(AudioEvent& event) { return _provider->Play(event); }
    PlayingSound Play(AudioEvent& event, float fadeDuration) { return _provider->Play(event, fadeDuration); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Handle<AudioManager> _instantiated;

    std::shared_ptr<IAudioProvider> _provider;
    /// Whether it outlives its scene.
    bool _globalManager = false;
};

}
