#pragma once

#include "engine/content/Object.h"

#include <map>

namespace com::Ostavel {

/// Named levels in decibels, each 0 until it is set. "MasterVolume" applies to all of the mixer's groups.
class AudioMixer : public Asset {
public:
    static constexpr std::string_view MasterVolume = "MasterVolume";
    /// At this level and below nothing is heard.
    static constexpr float Silence = -80;

    float Parameter(std::string_view name) const;
    void SetParameter(std::string_view name, float decibels);

private:
    std::map<std::string, float, std::less<>> _parameters;
};

/// Sounds that are turned up and down together, by the mixer's parameter `<group's name>Volume`.
class AudioMixerGroup : public Asset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    AudioMixer& Mixer() const { return *_mixer; }
    std::string VolumeParameter() const { return AssetName() + "Volume"; }
    /// The factor that the group's and the master level come to.
    float Gain() const;

private:
    AudioMixer* _mixer = nullptr;
};

}
