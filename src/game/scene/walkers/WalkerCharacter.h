#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {
class Rig;
}

namespace com::Ostavel::Mirefold {

class CharacterRenderer;
class WalkerCharacterAI;
class WalkerCharactersSpawner;

/// A customer on a shop's floor.
class WalkerCharacter : public Behaviour {
public:
    static void Describe(Type<WalkerCharacter>& type);

    /// With effects, it waits out of sight until no screen covers the tower.
    void Init(WalkerCharactersSpawner& context, bool spawnEffects);
    WalkerCharactersSpawner& Context() const;
    void PlaySpawnEffects(Callback onEnd);

    // Walking.
    Tween MoveTo(float xPosition, Callback onComplete);
    void Stop();
    void Resume();
    bool LookingAtLeft() const;

private:
    Handle<CharacterRenderer> _renderer;
    Handle<WalkerCharacterAI> _ai;
    /// With the clips "Walk" and "Stand".
    Handle<Rig> _rig;
    Handle<WalkerCharactersSpawner> _context;
};

/// Has a customer stroll to a random spot, linger, and stroll on.
class WalkerCharacterAI : public Component {
public:
    void Init(WalkerCharacter& character) { _character = &character; }

    void BeginMove();
    void BeginIdle();

    /// Holds it where it is until Resume.
    void Stop();
    void Resume();

private:
    Handle<WalkerCharacter> _character;
    Tween _moveTweener;
    bool _stop = false;
    bool _walking = false;
};

}
