/*
 * Setup restores the groups, binds the events to this provider and creates the sources on the
 * container node. Play goes through the event to its player, which comes back here for a source:
 * the shared one for one-shots, a pooled one for loops.
 */
#include "kit/audio/EngineAudioProvider.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/scene/Prefab.h"
#include "kit/audio/AudioEvent.h"
#include "kit/audio/EngineAudioGroup.h"

namespace com::Ostavel {

void EngineAudioProvider::Describe(Type<EngineAudioProvider>& type) {
    type.Field("mixers", &EngineAudioProvider::_audioMixers)
        .Field("groups", &EngineAudioProvider::_audioGroups)
        .Field("events", &EngineAudioProvider::_audioEvents)
        .Field("sourcesContainer", &EngineAudioProvider::_audioSourcesContainer)
        .Field("preloadedSources", &EngineAudioProvider::_preloadedAudioSources);
}

void EngineAudioProvider::Setup() {
    for (EngineAudioGroup* group : _audioGroups)
        group->Setup();
    for (AudioEvent* event : _audioEvents)
        event->Setup(*this);
    // Kept out of the pool, so GetAudioSource cannot hand it to a loop.
    _oneShotAudioSource = &_audioSourcesContainer->Add<AudioSource>();
    for (int i = 0; i < _preloadedAudioSources; ++i)
        AddPooledSource();
}

void EngineAudioProvider::Dispose() {
    for (EngineAudioGroup* group : _audioGroups)
        group->Dispose();
    for (AudioEvent* event : _audioEvents)
        event->Dispose();
}

void EngineAudioProvider::SetMute(bool mute) {
    // Only the master level is written, so the groups' own levels are still there after unmuting.
    for (AudioMixer* mixer : _audioMixers)
        mixer->SetParameter(AudioMixer::MasterVolume, mute ? AudioMixer::Silence : 0);
}

PlayingSound EngineAudioProvider::Play(AudioEvent& event) {
    return event.Play();
}

PlayingSound EngineAudioProvider::Play(AudioEvent& event, float fadeDuration) {
    return event.Play(fadeDuration);
}

AudioSource* EngineAudioProvider::GetAudioSource() {
    for (AudioSource* source : _audioSources) {
        // Nothing reserves the source returned; it counts as free until it plays, so start it
        // before asking for another.
        if (source && !source->IsPlaying())
            return source;
    }
    // With one source preloaded, a second simultaneous loop adds a second source, which then stays
    // in the pool for reuse.
    return AddPooledSource();
}

AudioSource* EngineAudioProvider::GetOneShotAudioSource() const {
    return _oneShotAudioSource;
}

AudioSource* EngineAudioProvider::AddPooledSource() {
    return _audioSources.emplace_back(&_audioSourcesContainer->Add<AudioSource>());
}

}
