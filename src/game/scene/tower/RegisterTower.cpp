/*
 * Registers the types of the tower scene in five calls, grouped as the floors, the expansions, the
 * floor effects, the walkers and the bubbles. It keeps no state of its own.
 */
#include "game/scene/tower/RegisterTower.h"

#include "engine/content/Type.h"
#include "game/scene/bubbles/Bubble.h"
#include "game/scene/bubbles/BubbleController.h"
#include "game/scene/bubbles/BubbleManager.h"
#include "game/scene/expansion/ExpandGeneratorScreen.h"
#include "game/scene/expansion/ExpansionComponent.h"
#include "game/scene/expansion/ShopPreview.h"
#include "game/scene/floor_effects/GlobalLevelMultiplierEffect.h"
#include "game/scene/floor_effects/SoftCurrencyBag.h"
#include "game/scene/floor_effects/UpgradeGeneratorEffect.h"
#include "game/scene/tower/ClosedGeneratorPanel.h"
#include "game/scene/tower/GeneratorInfoButton.h"
#include "game/scene/tower/GeneratorPanel.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/scene/tower/LevelsUpgrade.h"
#include "game/scene/tower/OpenedGeneratorPanel.h"
#include "game/scene/walkers/CharacterRenderer.h"
#include "game/scene/walkers/WalkerCharacter.h"
#include "game/scene/walkers/WalkerCharactersSpawner.h"

namespace com::Ostavel::Mirefold {

void RegisterTower() {
    // FloorContent is not in the list, although it has a Describe; OpenedGeneratorPanel names it
    // as its base through Extends.
    Types::Register<GeneratorsView, GeneratorPanel, FloorForeground, ClosedGeneratorPanel, OpenedGeneratorPanel,
                    GeneratorInfoButton, LevelsUpgrade>();
    Types::Register<ExpandGeneratorScreen, ExpansionComponent, CharacterExpansionComponent, ExpansionLevelVisible,
                    ShopPreview>();
    Types::Register<UpgradeGeneratorEffect, UpgradeGeneratorEffectPool, GlobalLevelMultiplierEffect, SoftCurrencyBag>();
    // CharacterComponentManager is an asset and not a behaviour. CharacterRenderer fetches it by
    // name through Resources, so its type has to be known as well as those of the components on
    // the nodes.
    Types::Register<ExpandGeneratorsCharactersManager, WalkerCharactersSpawner, WalkerCharacter, WalkerCharacterAI,
                    CharacterRenderer, CharacterComponentManager>();
    Types::Register<Bubble, BubbleController, BubbleManager>();
}

}
