#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "framework/core/rules/IEquation.h"
#include "framework/production/improvements/Improvement.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

class OpenedGeneratorPanel;

/// What the customers of all floors share.
class ExpandGeneratorsCharactersManager : public Component {
public:
    static void Describe(Type<ExpandGeneratorsCharactersManager>& type);

    /// How many a shop has, from the number of its recipes.
    const IEquation& ExpansionCharactersEquation() const { return *_expansionCharactersEquation; }
    const Prefab& NewCharacterEffect() const { return _newCharacterEffect; }
    const Prefab& CharacterPrefab() const { return _characterPrefab; }

private:
    std::shared_ptr<IEquation> _expansionCharactersEquation;
    Prefab _newCharacterEffect;
    Prefab _characterPrefab;
};

/// Fills a floor with customers as the shop's recipes are bought, one a frame. None ever leaves.
class WalkerCharactersSpawner : public Behaviour {
public:
    void Init(OpenedGeneratorPanel& panel);
    OpenedGeneratorPanel& GetGeneratorPanel() const;

    void UpdateCharacters(int level, bool spawnEffects);
    void Spawn(bool spawnEffects);
    /// How many recipes were bought for this shop alone.
    int GetCurrentCharacterLevel() const;

private:
    void Improvements_OnImprovementApplied(Improvement& bought, Improvement& appended);
    Routine SpawnFrom(std::uint32_t count, bool spawnEffects);

    Handle<OpenedGeneratorPanel> _generatorPanel;
    std::uint32_t _charactersCount = 0;
    RoutineHandle _updatingCharacters;
};

}
