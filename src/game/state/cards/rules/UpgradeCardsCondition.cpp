/*
 * Counts card upgrades by watching the level of each card in the module's collection from the
 * moment it is attached.
 */
#include "game/state/cards/rules/UpgradeCardsCondition.h"

namespace com::Ostavel::Mirefold {

void UpgradeCardsCondition::Describe(Type<UpgradeCardsCondition>& type) {
    type.Field("cardsModule", &UpgradeCardsCondition::_cardsModule)
        .Field("upgradesNeededEquation", &UpgradeCardsCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> UpgradeCardsCondition::CreateController() const {
    return std::make_shared<UpgradeCardsConditionController>(*this);
}

void UpgradeCardsConditionController::Attach() {
    const CardsModule* cards = Condition().GetCardsModule();
    // Without a collection that is set up there are no cards to watch.
    if (!Require(cards, "module") || !cards->IsSetup())
        return;
    for (const auto& card : cards->Controller().Cards()) {
        Watch(card->OnLevelChange, [this](const Card& changed) {
            // Going from level 0 to 1 adds nothing, from 1 to 2 adds 1. One event adds 1, however
            // many levels it covers.
            if (changed.Level() > 1)
                Add(1);
        });
    }
}

}
