/*
 * Turns a player's 0 to 1 volume and mute switch into a decibel value on the mixer, and stores
 * both in the preferences, from which Setup restores them.
 */
#include "kit/audio/EngineAudioGroup.h"

#include "engine/audio/AudioMixer.h"
#include "engine/content/Resources.h"
#include "platform/device/Preferences.h"

namespace com::Ostavel {

void EngineAudioGroup::Describe(Type<EngineAudioGroup>& type) {
    type.Field("group", &EngineAudioGroup::_group);
}

void EngineAudioGroup::Setup() {
    if (Preferences::HasKey(MuteKey()))
        SetMute(Preferences::GetInt(MuteKey()) == 1);
    // Runs even with nothing stored, at full scale 1, and writes the mixer with the mute state
    // restored above.
    SetVolume(Preferences::GetFloat(VolumeScaleKey(), 1));
}

void EngineAudioGroup::SetVolume(float volumeScale) {
    _volumeScale = Clamp01(volumeScale);
    // A scale of 0.5 gives about -6 dB and 0.1 gives -20 dB; zero has no finite logarithm and
    // takes the silence level.
    _volume = _volumeScale > 0 ? 20 * std::log10(_volumeScale) : AudioMixer::Silence;
    ApplyToMixer();
    Preferences::SetFloat(VolumeScaleKey(), _volumeScale);
}

void EngineAudioGroup::SetMute(bool mute) {
    if (std::exchange(_isMute, mute) == mute)
        return;
    ApplyToMixer();
    Preferences::SetInt(MuteKey(), mute ? 1 : 0);
}

std::string EngineAudioGroup::MuteKey() const {
    return _group->AssetName() + "Mute";
}

std::string EngineAudioGroup::VolumeKey() const {
    return _group->VolumeParameter();
}

std::string EngineAudioGroup::VolumeScaleKey() const {
    return _group->AssetName() + "VolumeScale";
}

void EngineAudioGroup::ApplyToMixer() {
    _group->Mixer().SetParameter(VolumeKey(), _isMute ? AudioMixer::Silence : _volume);
}

}
