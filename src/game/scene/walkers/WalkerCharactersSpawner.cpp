/*
 * Keeps the number of customers on a floor in step with the recipes bought for its shop. Init
 * fills the floor for the present level without effects and then subscribes to applied
 * improvements, so later purchases add customers with effects. UpdateCharacters turns a level into
 * a target count through the shared equation, and a single routine spawns up to that target.
 */
#include "game/scene/walkers/WalkerCharactersSpawner.h"

#include "engine/render/Camera.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/scene/tower/OpenedGeneratorPanel.h"
#include "game/scene/walkers/WalkerCharacter.h"
#include "kit/cameras/ParallaxManager.h"

namespace com::Ostavel::Mirefold {

void ExpandGeneratorsCharactersManager::Describe(Type<ExpandGeneratorsCharactersManager>& type) {
    using Self = ExpandGeneratorsCharactersManager;
    type.Extends<Component>()
        .Field("expansionCharactersEquation", &Self::_expansionCharactersEquation)
        .Field("newCharacterEffect", &Self::_newCharacterEffect)
        .Field("characterPrefab", &Self::_characterPrefab);
}

void WalkerCharactersSpawner::Init(OpenedGeneratorPanel& panel) {
    _generatorPanel = &panel;
    UpdateCharacters(GetCurrentCharacterLevel(), false);
    panel.Context().ImproveGeneratorsModule().Controller().OnImprovementApplied.Subscribe(
        this, &WalkerCharactersSpawner::Improvements_OnImprovementApplied);
}

OpenedGeneratorPanel& WalkerCharactersSpawner::GetGeneratorPanel() const {
    return *_generatorPanel;
}

void WalkerCharactersSpawner::UpdateCharacters(int level, bool spawnEffects) {
    const IEquation& count = _generatorPanel->Context().CharactersManager().ExpansionCharactersEquation();
    // The old count is where spawning starts: going from 3 to 5 adds two customers.
    const std::uint32_t before = std::exchange(_charactersCount, Saturate<std::uint32_t>(count.Calc(level)));
    // A running routine compares against _charactersCount at every step, so raising the count is
    // enough to make it go on. A second routine would spawn some customers twice. Those added to a
    // running routine keep the effects setting it began with.
    if (!_updatingCharacters.IsRunning())
        _updatingCharacters = Routines::Run(this, SpawnFrom(before, spawnEffects));
}

void WalkerCharactersSpawner::Spawn(bool spawnEffects) {
    const Prefab& prefab = _generatorPanel->Context().CharactersManager().CharacterPrefab();
    auto& character = prefab.Instantiate<WalkerCharacter>(_generatorPanel);
    character.Init(*this, spawnEffects);
    ParallaxManager::Instance()->Add(character, Camera::MainView().Center().y);
}

int WalkerCharactersSpawner::GetCurrentCharacterLevel() const {
    const Generator& generator = _generatorPanel->GetGenerator();
    const Improvements& onSale =
        _generatorPanel->Context().ImproveGeneratorsModule().Controller().CurrentImprovements();
    if (onSale.empty())
        return 0;
    // An improvement still on sale is not bought yet, so its level equals the number already
    // bought. This agrees with the level + 1 passed on after a purchase.
    if (const auto own = std::ranges::find(onSale, &generator, &Improvement::Target); own != onSale.end())
        return (*own)->Level();
    // Whatever comes before the last one on sale, and is not on sale itself, was bought.
    const Improvement& last = *onSale.back();
    // If the last one has level 2 and local index 5, a generator with index 3 gets 3 and one with
    // index 7 gets 2.
    return last.Level() + (last.LocalIndex() > generator.Index() ? 1 : 0);
}

void WalkerCharactersSpawner::Improvements_OnImprovementApplied(Improvement& bought, Improvement&) {
    // The event comes for other generators' improvements too, which must not add customers here.
    if (bought.Target() == &_generatorPanel->GetGenerator())
        UpdateCharacters(bought.Level() + 1, true);
}

Routine WalkerCharactersSpawner::SpawnFrom(std::uint32_t count, bool spawnEffects) {
    for (; count < _charactersCount; ++count) {
        Spawn(spawnEffects);
        co_await NextFrame();
    }
}

}
