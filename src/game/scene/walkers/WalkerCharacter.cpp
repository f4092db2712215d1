/*
 * Places a customer at a random spot on the floor and keeps it strolling. The character does the
 * moving and plays the clips, while its AI decides when: BeginMove gives MoveTo a callback to
 * BeginIdle, which after a pause calls BeginMove again, so the loop feeds itself. Init has to run
 * first, as it sets the context and the AI's reference back to the character.
 */
#include "game/scene/walkers/WalkerCharacter.h"

#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/scene/tower/OpenedGeneratorPanel.h"
#include "game/scene/walkers/CharacterRenderer.h"
#include "game/scene/walkers/WalkerCharactersSpawner.h"
#include "kit/screens/ViewManager.h"

namespace com::Ostavel::Mirefold {

void WalkerCharacter::Describe(Type<WalkerCharacter>& type) {
    type.Extends<Behaviour>()
        .Field("renderer", &WalkerCharacter::_renderer)
        .Field("ai", &WalkerCharacter::_ai)
        .Field("rig", &WalkerCharacter::_rig);
}

void WalkerCharacter::Init(WalkerCharactersSpawner& context, bool spawnEffects) {
    _context = &context;
    _ai->Init(*this);
    const float y = Random::Range(-0.37f, -0.31f);
    GetNode().SetLocalPosition({Random::Range(-0.5f, 0.5f), y});
    // Depth follows height, so a customer lower on the floor gets a smaller z: y = -0.37 gives
    // 20.63, y = -0.31 gives 20.69.
    GetNode().SetLocalZ(y + 21);

    if (!spawnEffects) {
        _renderer->Init(*this);
        _ai->BeginMove();
        return;
    }
    SetActive(false);
    ViewManager::WhenStackIsEmpty(this, {}, [this] {
        SetActive(true);
        _renderer->Init(*this);
        PlaySpawnEffects([this] { _ai->BeginMove(); });
    });
}

WalkerCharactersSpawner& WalkerCharacter::Context() const {
    return *_context;
}

void WalkerCharacter::PlaySpawnEffects(Callback onEnd) {
    const Prefab& prefab = _context->GetGeneratorPanel().Context().CharactersManager().NewCharacterEffect();
    Routines::After(this, prefab.Instantiate<ParticleSystem>(this).Duration(), std::move(onEnd));
}

Tween WalkerCharacter::MoveTo(float xPosition, Callback onComplete) {
    const float speed = Random::Range(0.3f, 0.5f);
    const float way = xPosition - GetNode().LocalPosition().x;
    way > 0 ? _renderer->LookAtRight() : _renderer->LookAtLeft();
    _rig->Play("Walk");
    // The duration comes from distance and speed, so a way of 0.8 at speed 0.4 takes 2 seconds.
    // The way is negative when walking left, hence the absolute value.
    return Tweens::LocalMoveX(this, xPosition, std::abs(way) / speed)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, onComplete = std::move(onComplete)] {
            _rig->Play("Stand");
            onComplete();
        });
}

void WalkerCharacter::Stop() {
    _ai->Stop();
    _rig->Play("Stand");
}

void WalkerCharacter::Resume() {
    _ai->Resume();
}

bool WalkerCharacter::LookingAtLeft() const {
    return _renderer->GetNode().Turn() == 180;
}

void WalkerCharacterAI::BeginMove() {
    // Set even while stopped: if a pause runs out during a stop, this tells Resume that a walk is
    // due.
    _walking = true;
    if (!_stop)
        _moveTweener = _character->MoveTo(Random::Range(-1.0f, 1.0f), [this] { BeginIdle(); });
}

void WalkerCharacterAI::BeginIdle() {
    _walking = false;
    Routines::After(this, Random::Range(0.0f, 0.8f), [this] { BeginMove(); });
}

void WalkerCharacterAI::Stop() {
    _moveTweener.Kill();
    _stop = true;
}

void WalkerCharacterAI::Resume() {
    // Without a preceding Stop this does nothing, or a second walk would start over the running
    // one. If the customer is still in its pause, the routine from BeginIdle starts the next walk.
    // An interrupted walk gets a new random target.
    if (std::exchange(_stop, false) && _walking)
        BeginMove();
}

}
