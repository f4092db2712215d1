#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace com::Ostavel {

/// Keeps the name of every clip that starts from now on, in place of the sound device: how often a cue was heard
/// shows even when several start in one frame.
class HeardClips {
public:
    HeardClips() { Audio::SetOutput(std::make_unique<Output>(_names)); }
    ~HeardClips() { Audio::SetOutput(nullptr); }
    HeardClips(const HeardClips&) = delete;
    HeardClips& operator=(const HeardClips&) = delete;

    /// The clips whose asset name contains `part`.
    long Count(std::string_view part) const {
        return std::ranges::count_if(*_names,
                                     [&](const std::string& name) { return name.find(part) != std::string::npos; });
    }

private:
    class Output : public AudioOutput {
    public:
        explicit Output(std::shared_ptr<std::vector<std::string>> names) : _names(std::move(names)) {}
        void Start(VoiceId, const AudioClip& clip, bool, Tone) override { _names->push_back(clip.AssetName()); }
        void Retune(VoiceId, Tone) override {}
        void Stop(VoiceId) override {}
        void Advance(double) override {}
        void SetPaused(bool) override {}

    private:
        std::shared_ptr<std::vector<std::string>> _names;
    };

    std::shared_ptr<std::vector<std::string>> _names = std::make_shared<std::vector<std::string>>();
};

}
