#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/core/Handle.h"

#include <optional>

namespace com::Ostavel {

class AudioMixerGroup;

/// One clip while it sounds. A handle to it reads as null once it has ended or been stopped.
class AudioVoice : public Tracked {
public:
    struct Settings {
        AudioMixerGroup* group = nullptr;
        float volume = 1;
        float pitch = 1;
    };

    AudioVoice(AudioOutput::VoiceId id, float seconds, bool loop, Settings settings);

    void Stop();
    /// Ends a fade.
    void SetVolume(float volume);
    void SetPitch(float pitch) { _settings.pitch = pitch; }
    void SetGroup(AudioMixerGroup* group) { _settings.group = group; }
    float Volume() const { return _settings.volume; }

    // A fade replaces the one before it, and runs on whoever still holds the voice.
    void FadeTo(float volume, float seconds);
    /// Stops when it reaches silence.
    void FadeOut(float seconds);
    void CancelFade() { _fade.reset(); }

private:
    friend class Audio;

    enum class State { Playing, Ended, Stopped };

    struct Fade {
        float volume;
        float secondsLeft;
        bool thenStop;
    };

    void Advance(float seconds);
    AudioOutput::Tone Tone() const;

    AudioOutput::VoiceId _id;
    float _secondsLeft;
    bool _loop;
    Settings _settings;
    State _state = State::Playing;
    std::optional<Fade> _fade;
};

}
