/*
 * Makes the card and pack types known to the engine's type registry, and the card rewards and
 * conditions known to the rule registry.
 */
#include "game/state/cards/RegisterCards.h"

#include "game/state/cards/packs/CardsPacksModule.h"
#include "game/state/cards/rules/CardsPackReward.h"
#include "game/state/cards/rules/HasCardsCondition.h"
#include "game/state/cards/rules/OpenCardsPacksCondition.h"
#include "game/state/cards/rules/UpgradeCardsCondition.h"

namespace com::Ostavel::Mirefold {

void RegisterCards() {
    Types::Register<CardRarity, CardModel, CardsSet, CardsSettings, CardsModule>();
    Types::Register<CardsPack, CardsPacksSettings, CardsPacksModule>();

    // Rules are registered under text names that do not follow the C++ classes: renaming a class
    // leaves its string as it is, and changing a string changes the name it is registered under.
    RuleTypes::Register<CardsPackReward, CardsPackRewardConfig>("com.Ostavel.Mirefold.CardsPackRewardConfig");
    RuleTypes::Register<HasCardsCondition, HasCardsConditionConfig>("com.Ostavel.Mirefold.HasCardsConditionConfig");
    RuleTypes::Register<OpenCardsPacksCondition, OpenCardsPacksConditionConfig>(
        "com.Ostavel.Mirefold.OpenCardsPacksConditionConfig");
    RuleTypes::Register<UpgradeCardsCondition>("com.Ostavel.Mirefold.UpgradeCardsConditionConfig");
}

}
