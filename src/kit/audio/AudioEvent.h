#pragma once

#include "engine/content/Object.h"
#include "kit/audio/AudioInterfaces.h"

namespace com::Ostavel {

/// One authored sound: how it is played, and in which group. It is silent unless the scene's AudioManager lists it.
class AudioEvent : public Asset {
public:
    static void Describe(Type<AudioEvent>& type);

    void Setup(IAudioProvider& provider);
    void Dispose();
    bool IsSetUp() const { return _provider != nullptr; }

    // The result is never null.
    PlayingSound Play() { return _player->Play(); }
    PlayingSound Play(float fadeDuration) { return _player->Play(fadeDuration); }

    void OnLoad() override;

private:
    std::shared_ptr<IAudioPlayer> _player;
    IAudioGroup* _audioGroup = nullptr;
    Handle<IAudioProvider> _provider;
};

}
