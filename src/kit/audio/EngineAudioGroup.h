#pragma once

#include "engine/content/Object.h"
#include "kit/audio/AudioInterfaces.h"

namespace com::Ostavel {

class AudioMixerGroup;

/// Keeps the player's mute switch and volume for one mixer group in the preferences, and applies them to the mixer.
class EngineAudioGroup : public Asset, public IAudioGroup {
public:
    static void Describe(Type<EngineAudioGroup>& type);

    /// Applies what the preferences hold.
    void Setup();
    void Dispose() override {}

    AudioMixerGroup* Group() const { return _group; }

    bool IsMute() const override { return _isMute; }
    float Volume() const override { return _volume; }
    float VolumeScale() const override { return _volumeScale; }
    void SetVolume(float volumeScale) override;
    void SetMute(bool mute) override;

private:
    std::string MuteKey() const;
    std::string VolumeKey() const;
    std::string VolumeScaleKey() const;
    void ApplyToMixer();

    AudioMixerGroup* _group = nullptr;
    bool _isMute = false;
    float _volume = 0;
    float _volumeScale = 1;
};

}
