/*
 * Gives a customer its looks by drawing a sprite and a colour for each body part.
 * CharacterRenderer finds the asset that belongs to a part by the name of the part's node, and
 * lets the asset dress it. Parts that are drawn as absent are destroyed, and the rest are sorted
 * with the floor they stand on.
 */
#include "game/scene/walkers/CharacterRenderer.h"

#include "engine/content/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/rules/rewards/RandomHelper.h"
#include "game/scene/tower/GeneratorPanel.h"
#include "game/scene/tower/OpenedGeneratorPanel.h"
#include "game/scene/walkers/WalkerCharacter.h"
#include "game/scene/walkers/WalkerCharactersSpawner.h"

namespace com::Ostavel::Mirefold {

void CharacterComponentManager::SpriteChances::Describe(Type<SpriteChances>& type) {
    type.Field("sprite", &SpriteChances::sprite).Field("chances", &SpriteChances::chances);
}

void CharacterComponentManager::ColorChances::Describe(Type<ColorChances>& type) {
    type.Field("color", &ColorChances::color).Field("chances", &ColorChances::chances);
}

void CharacterComponentManager::Describe(Type<CharacterComponentManager>& type) {
    type.Field("spritesChances", &CharacterComponentManager::_spritesChances)
        .Field("colorsChances", &CharacterComponentManager::_colorsChances);
}

bool CharacterComponentManager::SetSpriteRenderer(SpriteRenderer& renderer) const {
    // The sprite and the colour are drawn independently. When a draw yields no entry, the renderer
    // keeps what it already has.
    if (const SpriteChances* drawn = RandomHelper::PickWithChances(_spritesChances)) {
        // An entry without a sprite is how an asset gives a part a chance to be missing.
        if (!drawn->sprite)
            return false;
        renderer.SetSprite(drawn->sprite);
    }
    if (const ColorChances* drawn = RandomHelper::PickWithChances(_colorsChances))
        renderer.SetColor(drawn->color);
    return true;
}

void CharacterRenderer::Describe(Type<CharacterRenderer>& type) {
    type.Extends<Behaviour>()
        .Field("stroke", &CharacterRenderer::_stroke)
        .Field("components", &CharacterRenderer::_components);
}

void CharacterRenderer::Init(const WalkerCharacter& character) {
    const GeneratorPanel& floor = character.Context().GetGeneratorPanel().GetGeneratorPanel();
    floor.Sort(*_stroke);
    // Empties the list and walks the old one, so parts can be put back during the loop and only
    // those that are kept remain.
    for (const auto& part : std::exchange(_components, {})) {
        // A node named "Hat" looks for "CharacterHat", so renaming a part's node changes which
        // asset it uses.
        if (Resources::Get<CharacterComponentManager>("Character" + part->GetNode().Name()).SetSpriteRenderer(*part)) {
            floor.Sort(*part);
            _components.push_back(part);
        } else {
            part->GetNode().Destroy();
        }
    }
}

}
