/*
 * Keeps a queue of effects in which the end of one starts the next, so PlayNext runs both from
 * AddEffect and from OnEnd.
 */
#include "kit/easing/EffectsManager.h"

namespace com::Ostavel {

void EffectsManager::AddEffect(IEffectable& effect) {
    _effectsQueue.emplace_back(&effect);
    if (!_currentEffect)
        PlayNext();
}

void EffectsManager::PlayNext() {
    std::erase(_effectsQueue, static_cast<IEffectable*>(nullptr));
    _currentEffect = nullptr;
    if (_effectsQueue.empty())
        return;
    _currentEffect = _effectsQueue.front();
    _effectsQueue.pop_front();
    // Subscribed before Play, so that an effect which ends during Play still moves the queue on.
    _currentEffect->OnEnd.SubscribeOnce(this, &EffectsManager::PlayNext);
    _currentEffect->Play();
}

}
