#include "kit/audio/AudioManager.h"

#include "engine/content/Type.h"
#include "engine/scene/Scenes.h"

namespace com::Ostavel {

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Extends<Component>()
        .Field("provider", &AudioManager::_provider)
        .Field("globalManager", &AudioManager::_globalManager);
}

void AudioManager::OnCreate() {
    if (_instantiated)
        return GetNode().Destroy();
    if (!_provider)
        throw DataError(GetNode().Path() + ": the AudioManager has no provider");
    _instantiated = this;
    if (_globalManager)
        GetNode().SetParent(&Scenes::Persistent());
    _provider->Setup();
}

void AudioManager::OnDestroy() {
    // The events and groups are shared, so a manager that lost to another must leave them alone.
    if (_instantiated != this)
        return;
    _provider->Dispose();
    _instantiated = nullptr;
}

}
