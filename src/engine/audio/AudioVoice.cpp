/*
 * Counts down a clip's remaining time and moves its volume along a fade, without touching the
 * output. Audio reads the resulting state and tone.
 */
#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Math.h"

namespace com::Ostavel {

AudioVoice::AudioVoice(AudioOutput::VoiceId id, float seconds, bool loop, Settings settings)
    : _id(id), _secondsLeft(seconds), _loop(loop), _settings(settings) {}

void AudioVoice::Stop() {
    // Unlike Ended, this state makes Audio cut the sound off at the output.
    _state = State::Stopped;
    Expire();
}

void AudioVoice::SetVolume(float volume) {
    CancelFade();
    _settings.volume = volume;
}

void AudioVoice::FadeTo(float volume, float seconds) {
    _fade = Fade{volume, seconds, false};
}

void AudioVoice::FadeOut(float seconds) {
    _fade = Fade{0, seconds, true};
}

void AudioVoice::Advance(float seconds) {
    if (_state != State::Playing)
        return;
    if (_fade && seconds < _fade->secondsLeft) {
        // Taking a share of the time that is left gives a straight line: from 1 to 0 over 2 s in
        // steps of 0.5 s, the shares 1/4 and 1/3 give 0.75 and 0.5. A fade of 0 seconds never gets
        // to this division.
        _settings.volume = Lerp(_settings.volume, _fade->volume, seconds / _fade->secondsLeft);
        _fade->secondsLeft -= seconds;
    } else if (_fade && _fade->thenStop) {
        return Stop();
    } else if (_fade) {
        SetVolume(_fade->volume);
    }

    // A higher pitch uses the clip up sooner: at 2, a clip of 3 seconds lasts 1.5.
    _secondsLeft -= seconds * Tone().pitch;
    if (!_loop && _secondsLeft <= 0) {
        _state = State::Ended;
        Expire();
    }
}

AudioOutput::Tone AudioVoice::Tone() const {
    // A pitch of 0 would hold a voice for ever.
    constexpr float lowestPitch = 0.01f;
    return {Clamp01(_settings.volume) * (_settings.group ? _settings.group->Gain() : 1),
            std::max(_settings.pitch, lowestPitch)};
}

}
