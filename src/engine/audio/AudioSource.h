#pragma once

#include "engine/audio/AudioVoice.h"
#include "engine/scene/Component.h"

#include <vector>

namespace com::Ostavel {

class AudioClip;

/// Plays one clip, and any number of one-shots over it, for as long as it is active and enabled.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    // What the next Play plays.
    AudioClip* Clip() const { return _clip; }
    void SetClip(AudioClip* clip) { _clip = clip; }
    void SetLoop(bool loop) { _loop = loop; }

    // These reach the playing clip too, but a one-shot keeps what it began with.
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetGroup(AudioMixerGroup* group);

    // Both give null when there is no clip or the source is switched off.
    /// Starts the clip from its beginning.
    Handle<AudioVoice> Play();
    Handle<AudioVoice> PlayOneShot(const AudioClip* clip);

    /// The one-shots too.
    void Stop();
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    Handle<AudioVoice> StartVoice(const AudioClip* clip, bool loop);

    AudioClip* _clip = nullptr;
    bool _loop = false;
    bool _playOnEnable = false;
    AudioVoice::Settings _settings;
    Handle<AudioVoice> _clipVoice;
    std::vector<Handle<AudioVoice>> _voices;
};

}
