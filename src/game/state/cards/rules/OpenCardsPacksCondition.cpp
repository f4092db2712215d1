/*
 * Counts opened packs, either of one kind or of any kind. The controller listens to the static
 * event that CardsPackController raises, so won and bought packs both count, whichever controller
 * opened them. The config names the pack by key, and Get resolves that key when the condition is
 * built.
 */
#include "game/state/cards/rules/OpenCardsPacksCondition.h"

#include "engine/localization/Localization.h"
#include "game/state/cards/packs/CardsPackController.h"

namespace com::Ostavel::Mirefold {

void OpenCardsPacksCondition::Describe(Type<OpenCardsPacksCondition>& type) {
    // Optional because a condition without a pack counts all kinds.
    type.Optional("cardsPack", &OpenCardsPacksCondition::_cardsPack)
        .Field("openCardsPacksNeededEquation", &OpenCardsPacksCondition::_neededEquation);
}

std::shared_ptr<CountingConditionController> OpenCardsPacksCondition::CreateController() const {
    return std::make_shared<OpenCardsPacksConditionController>(*this);
}

void OpenCardsPacksConditionConfig::Describe(Type<OpenCardsPacksConditionConfig>& type) {
    type.Field("cardsPack", &OpenCardsPacksConditionConfig::cardsPack)
        .Field("openCardsPacksNeededEquation", &OpenCardsPacksConditionConfig::openCardsPacksNeededEquation);
}

OpenCardsPacksConditionConfig::OpenCardsPacksConditionConfig(const OpenCardsPacksCondition& condition)
    : cardsPack(condition.GetCardsPack() ? condition.GetCardsPack()->Key() : ""),
      openCardsPacksNeededEquation(condition.NeededEquation()) {}

std::shared_ptr<OpenCardsPacksCondition> OpenCardsPacksConditionConfig::Get() const {
    const auto condition = std::make_shared<OpenCardsPacksCondition>();
    condition->_neededEquation = openCardsPacksNeededEquation;
    if (!cardsPack.empty()) {
        condition->_cardsPack = Resources::Find<CardsPack>(cardsPack);
        // The pointer is null both for any pack and for a key that was not found. This flag keeps
        // the two apart; without it an unknown key would count every pack.
        condition->_lacksPack = !condition->_cardsPack;
    }
    return condition;
}

std::string_view OpenCardsPacksConditionController::DescriptionKey() const {
    return Condition().GetCardsPack() ? "Condition_OpenCardsPacks_Description"
                                      : "Condition_OpenCardsPacks_Description_All";
}

std::string OpenCardsPacksConditionController::Description() const {
    const CardsPack* pack = Condition().GetCardsPack();
    // The pack's name is passed in both cases, and is empty when there is no pack.
    return Localization::Translate(DescriptionKey(), CompleteValue(), pack ? pack->Name() : "");
}

void OpenCardsPacksConditionController::Attach() {
    const CardsPack* wanted = Condition().GetCardsPack();
    // Require is asked only if a named pack was not found, since null is a valid value otherwise.
    // Returning here leaves the event unwatched, so the count does not move.
    if (Condition().LacksPack() && !Require(wanted, "pack"))
        return;
    // An opening that drew no cards does not raise this event and so does not count. A reward of
    // three packs that all yield cards raises it three times, adding 3 when any pack will do.
    Watch(CardsPackController::OnCardsPackOpen, [this, wanted](const CardsPackController& opened) {
        // Kinds are compared by address, so the opened pack must be the same object that was
        // looked up.
        if (!wanted || wanted == &opened.GetCardsPack())
            Add(1);
    });
}

}
