/*
 * Completes once the player owns a card that HasCardsBySet counts for the set. OnStart looks at
 * the present stock first and watches the set's cards only if that is not enough. A level change
 * then leads to Check, which completes the condition at most once until it is reset.
 */
#include "game/state/cards/rules/HasCardsCondition.h"

namespace com::Ostavel::Mirefold {

void HasCardsCondition::Describe(Type<HasCardsCondition>& type) {
    type.Field("cardsModule", &HasCardsCondition::_cardsModule).Field("cardsSet", &HasCardsCondition::_cardsSet);
}

std::shared_ptr<IConditionController> HasCardsCondition::GetController() const {
    return std::make_shared<HasCardsConditionController>(*this);
}

void HasCardsConditionConfig::Describe(Type<HasCardsConditionConfig>& type) {
    type.Field("cardsModule", &HasCardsConditionConfig::cardsModule)
        .Field("cardsSet", &HasCardsConditionConfig::cardsSet);
}

// The set is stored by its key, and a condition without a set stores an empty one.
HasCardsConditionConfig::HasCardsConditionConfig(const HasCardsCondition& condition)
    : cardsModule(condition.GetCardsModule()), cardsSet(condition.GetCardsSet() ? condition.GetCardsSet()->Key() : "") {
}

std::shared_ptr<HasCardsCondition> HasCardsConditionConfig::Get() const {
    CardsSet* set = cardsModule ? cardsModule->Settings().GetCardsSetByKey(cardsSet) : nullptr;
    return std::make_shared<HasCardsCondition>(cardsModule, set);
}

bool HasCardsConditionController::Check() {
    // Returns true without raising again when already completed, and false while no card is owned.
    if (_completed || !OwnsCard())
        return _completed;
    // Stopping or a listener may drop the last other reference to this controller, so it holds
    // itself until the end of the method.
    const auto self = KeepAlive();
    // Set before the event is raised, so a listener that calls Check again gets the early return.
    _completed = true;
    Stop();
    RaiseComplete();
    return true;
}

bool HasCardsConditionController::OnStart() {
    // A card owned beforehand is reported through the return value, not through RaiseComplete, and
    // needs no watching.
    _completed = OwnsCard();
    if (!_completed && HasCollection()) {
        for (const CardModel* model : Condition().GetCardsSet()->Cards()) {
            if (Card* card = model->Controller())
                Watch(card->OnLevelChange, [this] { Check(); });
        }
    }
    return _completed;
}

bool HasCardsConditionController::HasCollection() {
    const CardsModule* cards = Condition().GetCardsModule();
    // Tested in this order because IsSetup needs a module, and OwnsCard dereferences both the
    // module and the set after it.
    return Require(cards, "module") && Require(Condition().GetCardsSet(), "set") && cards->IsSetup();
}

bool HasCardsConditionController::OwnsCard() {
    return HasCollection() && Condition().GetCardsModule()->Controller().HasCardsBySet(*Condition().GetCardsSet());
}

}
