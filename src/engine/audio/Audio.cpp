/*
 * Holds the voices that are sounding and the output that makes them heard, shared by all of the
 * static methods. The Replies phase moves each voice on by the frame's time; the End phase passes
 * stops and tones to the output and then drops the voices that no longer play. Neither step needs
 * an output for the voices to run out on time.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace com::Ostavel {
namespace {

std::unique_ptr<AudioOutput> output;
std::vector<std::unique_ptr<AudioVoice>> voices;
AudioOutput::VoiceId lastId = 0;

}

void Audio::Install() {
    Types::Register<AudioMixer, AudioMixerGroup, AudioSource>();
    AudioClip::AddAll();

    Application::On(FramePhase::Replies).Subscribe(nullptr, AdvanceVoices);
    Application::On(FramePhase::End).Subscribe(nullptr, UpdateOutput);
    Application::OnPauseChange.Subscribe(nullptr, [](bool paused) {
        if (output)
            output->SetPaused(paused);
    });
    Application::OnStop.Subscribe(nullptr, [] {
        // Without this, both would live on until static destruction.
        voices.clear();
        output.reset();
    });
}

void Audio::UseDevice() {
    // Destroys the old output first, so that it has let go of its device before a new one is
    // opened.
    SetOutput(nullptr);
    SetOutput(AudioOutput::OpenDevice());
    if (!output)
        Diagnostics::Warn("Audio", "no sound device; the game will be silent");
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> newOutput) {
    output = std::move(newOutput);
}

AudioVoice& Audio::Play(const AudioClip& clip, bool loop, AudioVoice::Settings settings) {
    // Ids count up from 1 and are not reused, so a late call for an old voice cannot hit a new
    // one. The unique_ptr keeps the returned reference valid when the vector grows.
    AudioVoice& voice = *voices.emplace_back(std::make_unique<AudioVoice>(++lastId, clip.Length(), loop, settings));
    if (output)
        output->Start(voice._id, clip, loop, voice.Tone());
    return voice;
}

void Audio::AdvanceVoices() {
    for (const auto& voice : voices)
        voice->Advance(Time::Delta());
}

void Audio::UpdateOutput() {
    using enum AudioVoice::State;
    if (output) {
        // A voice that merely ended is left to ring out: the device runs a little behind the engine's clock.
        for (const auto& voice : voices) {
            if (voice->_state == Stopped)
                output->Stop(voice->_id);
            else
                output->Retune(voice->_id, voice->Tone());
        }
        output->Advance(Time::Delta());
    }
    // Has to come after the loop, which still needs the ids of stopped voices.
    std::erase_if(voices, [](const auto& voice) { return voice->_state != Playing; });
}

}
