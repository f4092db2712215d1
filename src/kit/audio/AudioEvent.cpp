/*
 * Loading fails for an event without a player, which is why the other methods use the player
 * unchecked; Setup binds that player to a provider and group.
 */
#include "kit/audio/AudioEvent.h"

#include "engine/content/Resources.h"

namespace com::Ostavel {

void AudioEvent::Describe(Type<AudioEvent>& type) {
    type.Field("player", &AudioEvent::_player).Field("group", &AudioEvent::_audioGroup);
}

void AudioEvent::OnLoad() {
    if (!_player)
        throw DataError(fmt::format("the audio event \"{}\" has no player", AssetName()));
}

void AudioEvent::Setup(IAudioProvider& provider) {
    _provider = &provider;
    _player->Setup(&provider, _audioGroup);
}

void AudioEvent::Dispose() {
    _player->Dispose();
    _provider = nullptr;
}

}
