#pragma once

#include "engine/scene/Component.h"
#include "kit/audio/AudioInterfaces.h"

namespace com::Ostavel {

/// Plays an audio event when asked, or when its node is switched on.
class AudioEventEmitter : public Component {
public:
    static void Describe(Type<AudioEventEmitter>& type);

    void Play();
    /// Stops what the last Play began.
    void Stop();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioEvent* _audioEvent = nullptr;
    bool _playOnEnable = false;
    bool _playWithFade = false;
    float _playFadeDuration = 0.2f;
    bool _stopOnDisable = false;
    bool _stopWithFade = false;
    float _stopFadeDuration = 0.2f;
    PlayingSound _audioController;
};

}
