#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/VorbisReader.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <unistd.h>
#include <vector>

namespace com::Ostavel {
namespace {

/// Shorter clips are decoded whole when they are first played, and kept.
constexpr float streamedFromSeconds = 5;

/// A stream keeps about three seconds queued, enough to play through the long frame of a scene change.
constexpr std::size_t chunkFrames = 16384;
constexpr ALint chunksAhead = 8;
constexpr int chunksPerFrame = 2;

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

/// The next `frames` of the file in a new buffer, or 0 at its end.
ALuint DecodeBuffer(VorbisReader& reader, std::size_t frames, bool loop) {
    std::vector<std::int16_t> storage(frames * static_cast<std::size_t>(reader.Channels()));
    const auto samples = reader.Read(storage, loop);
    if (samples.empty())
        return 0;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), reader.SampleRate());
    return buffer;
}

/// One OpenAL source, playing either a kept buffer or a stream.
class Voice {
public:
    explicit Voice(AudioOutput::Tone tone) {
        alGenSources(1, &_source);
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        Retune(tone);
    }

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    ~Voice() {
        alSourceStop(_source);
        if (_stream)
            DropPlayedChunks();
        alDeleteSources(1, &_source);
    }

    void Play(ALuint buffer, bool loop) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(_source, AL_LOOPING, loop);
        alSourcePlay(_source);
    }

    void Stream(VorbisReader reader, bool loop) {
        _stream = std::move(reader);
        _loopStream = loop;
        Feed();
    }

    void Retune(AudioOutput::Tone tone) {
        alSourcef(_source, AL_GAIN, tone.gain);
        alSourcef(_source, AL_PITCH, tone.pitch);
    }

    /// Tops a stream up, and restarts it if it ran dry.
    void Feed() {
        if (!_stream)
            return;
        const bool stopped = !IsPlaying();
        DropPlayedChunks();
        for (int i = 0; i < chunksPerFrame && SourceValue(_source, AL_BUFFERS_QUEUED) < chunksAhead; ++i)
            if (const ALuint chunk = DecodeBuffer(*_stream, chunkFrames, _loopStream))
                alSourceQueueBuffers(_source, 1, &chunk);
        if (stopped && SourceValue(_source, AL_BUFFERS_QUEUED) > 0)
            alSourcePlay(_source);
    }

    bool IsPlaying() const { return SourceValue(_source, AL_SOURCE_STATE) == AL_PLAYING; }
    bool HasEnded() const { return !IsPlaying() && !(_stream && _loopStream); }

private:
    void DropPlayedChunks() {
        for (ALint played = SourceValue(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint chunk = 0;
            alSourceUnqueueBuffers(_source, 1, &chunk);
            alDeleteBuffers(1, &chunk);
        }
    }

    ALuint _source = 0;
    std::optional<VorbisReader> _stream;
    bool _loopStream = false;
};

/// Plays on an OpenAL device, which it owns through the device's one context.
class OpenAlOutput : public AudioOutput {
public:
    explicit OpenAlOutput(ALCcontext* context) : _context(context) { alcMakeContextCurrent(_context); }

    ~OpenAlOutput() override {
        _voices.clear();
        for (const auto& [file, buffer] : _buffers)
            alDeleteBuffers(1, &buffer);
        ALCdevice* device = Device();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(device);
    }

    void Start(VoiceId id, const AudioClip& clip, bool loop, Tone tone) override {
        Voice& voice = _voices.try_emplace(id, tone).first->second;
        if (clip.Length() < streamedFromSeconds)
            voice.Play(KeptBuffer(clip), loop);
        else if (VorbisReader reader(clip.File()); reader.IsOpen())
            voice.Stream(std::move(reader), loop);
    }

    void Retune(VoiceId id, Tone tone) override {
        if (const auto found = _voices.find(id); found != _voices.end())
            found->second.Retune(tone);
    }

    void Stop(VoiceId id) override { _voices.erase(id); }

    void Advance(double) override {
        for (auto& [id, voice] : _voices)
            voice.Feed();
        std::erase_if(_voices, [](const auto& entry) { return entry.second.HasEnded(); });
    }

    void SetPaused(bool paused) override { paused ? alcDevicePauseSOFT(Device()) : alcDeviceResumeSOFT(Device()); }

protected:
    ALCdevice* Device() const { return alcGetContextsDevice(_context); }

private:
    ALuint KeptBuffer(const AudioClip& clip) {
        const auto [entry, isNew] = _buffers.try_emplace(clip.File(), 0);
        if (isNew)
            if (VorbisReader reader(clip.File()); reader.IsOpen())
                entry->second = DecodeBuffer(reader, reader.Frames(), false);
        return entry->second;
    }

    ALCcontext* _context;
    std::map<VoiceId, Voice> _voices;
    std::map<std::filesystem::path, ALuint> _buffers;
};

/// The same mixer on a loopback device, which renders only as much as it is asked for, into a WAV file.
class Recording : public OpenAlOutput {
public:
    static constexpr std::uint32_t SampleRate = 44100;

    Recording(ALCcontext* context, std::ofstream file) : OpenAlOutput(context), _file(std::move(file)) {
        WriteHeader();
    }

    ~Recording() override {
        _file.seekp(0);
        WriteHeader();
    }

    void Advance(double seconds) override {
        std::array<char, 1024 * FrameBytes> block;
        for (_framesDue += seconds * SampleRate; _framesDue >= 1;) {
            const auto frames = static_cast<std::uint32_t>(std::min<double>(_framesDue, block.size() / FrameBytes));
            OpenAlOutput::Advance(0);
            alcRenderSamplesSOFT(Device(), block.data(), static_cast<ALCsizei>(frames));
            _file.write(block.data(), frames * FrameBytes);
            _dataBytes += frames * FrameBytes;
            _framesDue -= frames;
        }
    }

    // No time passes for the mix while no frames run.
    void SetPaused(bool) override {}

private:
    static constexpr std::uint32_t FrameBytes = 4;

    void WriteHeader() {
        const auto number = [this](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                _file.put(static_cast<char>(value >> (8 * i)));
        };
        _file << "RIFF";
        number(36 + _dataBytes, 4);
        _file << "WAVEfmt ";
        number(16, 4); // size of the format chunk
        number(1, 2);  // plain PCM
        number(2, 2);  // channels
        number(SampleRate, 4);
        number(SampleRate * FrameBytes, 4);
        number(FrameBytes, 2);
        number(16, 2); // bits per sample
        _file << "data";
        number(_dataBytes, 4);
    }

    std::ofstream _file;
    double _framesDue = 0;
    std::uint32_t _dataBytes = 0;
};

/// Discards standard error while it lives. ALSA and OpenAL print there about every back end they try in vain;
/// setting ALSOFT_LOGLEVEL lets that through.
class QuietStandardError {
public:
    QuietStandardError() {
        if (std::getenv("ALSOFT_LOGLEVEL"))
            return;
        _original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (const int nowhere = _original < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (_original >= 0) {
            dup2(_original, STDERR_FILENO);
            close(_original);
        }
    }

private:
    int _original = -1;
};

/// Takes the device over: it is closed when no context can be made on it.
ALCcontext* CreateContext(ALCdevice* device, const ALCint* attributes) {
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context)
        alcCloseDevice(device);
    return context;
}

}

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    // Nothing in the game has a direction, so headphone virtualisation would only colour the sound.
    constexpr ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    const QuietStandardError quiet;
    ALCcontext* context = CreateContext(alcOpenDevice(nullptr), attributes);
    return context ? std::make_unique<OpenAlOutput>(context) : nullptr;
}

std::unique_ptr<AudioOutput> AudioOutput::OpenRecording(const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    if (!stream)
        return nullptr;
    constexpr ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_SHORT_SOFT,
                                     ALC_FREQUENCY,
                                     Recording::SampleRate,
                                     0};
    ALCcontext* context = CreateContext(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    return context ? std::make_unique<Recording>(context, std::move(stream)) : nullptr;
}

}
