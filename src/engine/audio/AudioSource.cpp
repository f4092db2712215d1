/*
 * Starts voices through Audio and keeps handles to them, so that they can be stopped together. A
 * new voice begins with the current settings; later changes reach only the voice of the latest
 * Play. Handles turn null when their voices are over, so they are checked before use.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Resources.h"

namespace com::Ostavel {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Extends<Component>()
        .Optional("clip", &AudioSource::_clip)
        .Field("loop", &AudioSource::_loop)
        .Field("playOnEnable", &AudioSource::_playOnEnable)
        .Property("volume", &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::SetPitch)
        .Property("group", &AudioSource::SetGroup)
        .Action("Play", &AudioSource::Play)
        .Action("Stop", &AudioSource::Stop);
}

void AudioSource::SetVolume(float volume) {
    _settings.volume = volume;
    // Setting the volume also ends a fade that runs on this voice.
    if (_clipVoice)
        _clipVoice->SetVolume(volume);
}

void AudioSource::SetPitch(float pitch) {
    _settings.pitch = pitch;
    if (_clipVoice)
        _clipVoice->SetPitch(pitch);
}

void AudioSource::SetGroup(AudioMixerGroup* group) {
    _settings.group = group;
    if (_clipVoice)
        _clipVoice->SetGroup(group);
}

Handle<AudioVoice> AudioSource::Play() {
    // The old voice is stopped even if StartVoice then gives null, for instance because the clip
    // was removed.
    if (_clipVoice)
        _clipVoice->Stop();
    return _clipVoice = StartVoice(_clip, _loop);
}

Handle<AudioVoice> AudioSource::PlayOneShot(const AudioClip* clip) {
    return StartVoice(clip, false);
}

void AudioSource::Stop() {
    for (AudioVoice* voice : _voices) {
        if (voice)
            voice->Stop();
    }
    _voices.clear();
}

bool AudioSource::IsPlaying() const {
    // Voices that are over stay in the list as null handles until the next start, so a list with
    // entries does not prove that anything plays.
    return std::ranges::any_of(_voices, [](AudioVoice* voice) { return voice != nullptr; });
}

void AudioSource::OnEnable() {
    if (_playOnEnable)
        Play();
}

Handle<AudioVoice> AudioSource::StartVoice(const AudioClip* clip, bool loop) {
    if (!clip || !IsActiveAndEnabled())
        return nullptr;
    // Keeps the list from growing with every one-shot: of three entries with two over, one stays
    // and the new voice makes two.
    std::erase_if(_voices, [](AudioVoice* voice) { return voice == nullptr; });
    return _voices.emplace_back(&Audio::Play(*clip, loop, _settings));
}

}
