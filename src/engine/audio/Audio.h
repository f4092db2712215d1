#pragma once

#include "engine/audio/AudioVoice.h"

namespace com::Ostavel {

class AudioClip;

/// Keeps the playing voices in step with the engine's clock and hands them to the output. It starts without one,
/// and then everything behaves as if it were heard.
class Audio {
public:
    static void Install();

    // For the host, before anything plays.
    /// Plays on the system's sound device; warns when there is none.
    static void UseDevice();
    /// Null for silence. Replacing a recording finishes its file.
    static void SetOutput(std::unique_ptr<AudioOutput> output);

    /// Game code plays through an AudioSource, so that its sounds end with their scene.
    static AudioVoice& Play(const AudioClip& clip, bool loop, AudioVoice::Settings settings);

private:
    static void AdvanceVoices();
    static void UpdateOutput();
};

}
