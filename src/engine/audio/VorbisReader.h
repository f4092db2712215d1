#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct stb_vorbis;

namespace com::Ostavel {

/// Decodes an Ogg Vorbis file piece by piece into interleaved 16-bit samples.
class VorbisReader {
public:
    explicit VorbisReader(const std::filesystem::path& file);

    /// False when the file is missing or damaged; nothing else may be asked then.
    bool IsOpen() const { return _decoder != nullptr; }

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    /// The length in samples of one channel.
    std::size_t Frames() const;

    /// Fills `samples` and returns the part that was filled: less than all only at the end of a file that does not
    /// loop.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples, bool loop);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
    int _channels = 0;
    int _sampleRate = 0;
};

}
