/*
 * Keeps levels by name and turns a group's level plus the master level into a linear factor.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/content/Resources.h"

namespace com::Ostavel {

float AudioMixer::Parameter(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    _parameters[std::string(name)] = decibels;
}

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("mixer", &AudioMixerGroup::_mixer);
}

float AudioMixerGroup::Gain() const {
    const float decibels = _mixer->Parameter(AudioMixer::MasterVolume) + _mixer->Parameter(VolumeParameter());
    // Adding decibels multiplies factors: -14 and -6 make -20, which is a factor of 0.1. At -80
    // the result is exactly 0, not 0.0001.
    return decibels > AudioMixer::Silence ? std::pow(10.0f, decibels / 20) : 0;
}

}
