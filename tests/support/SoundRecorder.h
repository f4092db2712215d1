#pragma once

#include "engine/audio/Audio.h"
#include "support/TemporaryFolder.h"

#include <cmath>
#include <fstream>
#include <span>

namespace com::Ostavel {

using Samples = std::vector<std::int16_t>;

/// The RMS level in decibels below full scale.
inline double Level(std::span<const std::int16_t> samples) {
    double energy = 0;
    for (const double sample : samples)
        energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
}

/// Records the real mix of what starts playing from now on.
class SoundRecorder {
public:
    SoundRecorder() { Audio::SetOutput(AudioOutput::OpenRecording(_file)); }

    /// Interleaved stereo at 44100 Hz.
    Samples Finish() {
        constexpr int headerBytes = 44;
        Audio::SetOutput(nullptr);
        Samples samples((std::filesystem::file_size(_file) - headerBytes) / 2);
        std::ifstream(_file, std::ios::binary)
            .seekg(headerBytes)
            .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
        return samples;
    }

private:
    TemporaryFolder _folder{"sound"};
    std::filesystem::path _file = _folder / "mix.wav";
};

}
