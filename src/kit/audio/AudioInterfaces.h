#pragma once

// What the audio events and their manager need of a back end.

#include <memory>

namespace com::Ostavel {

class AudioEvent;

/// One playing sound. Dropping the controller neither stops the sound nor its fade.
class IAudioPlayerController {
public:
    virtual ~IAudioPlayerController() = default;

    virtual void Play() = 0;
    virtual void Play(float fadeDuration) = 0;
    virtual void Stop() = 0;
    virtual void Stop(float fadeDuration) = 0;
    /// Holds a running fade where it is.
    virtual void Dispose() = 0;
};

using PlayingSound = std::unique_ptr<IAudioPlayerController>;

/// Sounds that share the player's mute switch and volume, both of which are remembered between starts.
class IAudioGroup {
public:
    virtual ~IAudioGroup() = default;

    virtual bool IsMute() const = 0;
    /// In decibels, whether muted or not.
    virtual float Volume() const = 0;
    /// From 0 to 1.
    virtual float VolumeScale() const = 0;

    virtual void SetVolume(float volumeScale) = 0;
    virtual void SetMute(bool mute) = 0;
    virtual void Dispose() = 0;
};

/// The back end of an AudioManager.
class IAudioProvider {
public:
    virtual ~IAudioProvider() = default;

    virtual void Setup() = 0;
    /// Silences everything, without touching the groups' own switches.
    virtual void SetMute(bool mute) = 0;
    virtual void SetGroupMute(IAudioGroup& group, bool mute) = 0;
    virtual void SetGroupVolume(IAudioGroup& group, float volume) = 0;
    virtual PlayingSound Play(AudioEvent& event) = 0;
    virtual PlayingSound Play(AudioEvent& event, float fadeDuration) = 0;
    virtual void Dispose() = 0;
};

/// How one audio event sounds.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    virtual void Setup(IAudioProvider* provider, IAudioGroup* group) = 0;
    virtual PlayingSound Play() = 0;
    virtual PlayingSound Play(float fadeDuration) = 0;
    virtual void Dispose() = 0;
};

}
