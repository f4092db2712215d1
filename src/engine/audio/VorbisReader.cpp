/*
 * Opens a file with stb_vorbis, takes over its format and decodes it into the caller's buffer,
 * starting over at the end when looping.
 */
#include "engine/audio/VorbisReader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace com::Ostavel {

VorbisReader::VorbisReader(const std::filesystem::path& file)
    : _decoder(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close) {
    // Channels and sample rate then stay 0.
    if (!_decoder)
        return;
    const stb_vorbis_info info = stb_vorbis_get_info(_decoder.get());
    _channels = info.channels;
    _sampleRate = static_cast<int>(info.sample_rate);
}

std::size_t VorbisReader::Frames() const {
    return stb_vorbis_stream_length_in_samples(_decoder.get());
}

std::span<std::int16_t> VorbisReader::Read(std::span<std::int16_t> samples, bool loop) {
    std::size_t filled = 0;
    // Stops a looping file that yields no frames even after a rewind from being rewound for ever.
    bool justRewound = false;
    while (filled < samples.size()) {
        const int frames = stb_vorbis_get_samples_short_interleaved(_decoder.get(), _channels, samples.data() + filled,
                                                                    static_cast<int>(samples.size() - filled));
        // The decoder counts frames, the span single samples: 100 stereo frames fill 200.
        filled += static_cast<std::size_t>(frames * _channels);
        if (frames > 0)
            justRewound = false;
        else if (loop && !justRewound && stb_vorbis_seek_start(_decoder.get()))
            justRewound = true;
        else
            break;
    }
    return samples.first(filled);
}

}
