#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace com::Ostavel {

class AudioClip;

/// Where the mix goes. It only makes the noise: what is playing, and until when, is decided above it on the engine's
/// clock, so the game behaves the same with any output or none.
class AudioOutput {
public:
    using VoiceId = std::uint64_t;

    struct Tone {
        float gain = 1;
        float pitch = 1;
    };

    /// The system's sound device, or null when there is none.
    static std::unique_ptr<AudioOutput> OpenDevice();
    /// Writes the mix to a stereo WAV file at the pace of the engine's clock. Null when the file cannot be written.
    static std::unique_ptr<AudioOutput> OpenRecording(const std::filesystem::path& file);

    virtual ~AudioOutput() = default;

    // Voices. One that does not loop ends by itself, and its id is ignored from then on.
    virtual void Start(VoiceId voice, const AudioClip& clip, bool loop, Tone tone) = 0;
    virtual void Retune(VoiceId voice, Tone tone) = 0;
    virtual void Stop(VoiceId voice) = 0;

    /// Called once a frame with the time that has passed.
    virtual void Advance(double seconds) = 0;
    /// Holds every voice where it is.
    virtual void SetPaused(bool paused) = 0;
};

}
