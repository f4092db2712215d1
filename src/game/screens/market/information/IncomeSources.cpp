/*
 * Reads the multipliers of boosts, improvements and cards from their controllers at each call,
 * keeping no copy, and tests whether cards are unlocked.
 */
#include "game/screens/market/information/IncomeSources.h"

namespace com::Ostavel::Mirefold {

void IncomeSources::Describe(Type<IncomeSources>& type) {
    type.Extends<Behaviour>()
        .Field("prestigeModule", &IncomeSources::_prestigeModule)
        .Field("temporaryBoostModule", &IncomeSources::_temporaryBoostModule)
        .Field("generalImprovementsModule", &IncomeSources::_generalImprovementsModule)
        .Field("cardsModule", &IncomeSources::_cardsModule)
        .Field("unlockCardsCondition", &IncomeSources::_unlockCardsCondition);
}

float IncomeSources::BoostMultiplier() const {
    const TemporaryBoostController& boost = _temporaryBoostModule->Controller();
    // A neutral 1 lets callers divide by the result without asking whether a boost runs.
    return boost.IsBoostActive() ? boost.PowerMultiplier() : 1;
}

// Looked up by the generator's index, so the improvements must hold an entry for it.
double IncomeSources::ImprovementsMultiplier(const Generator& generator) const {
    return _generalImprovementsModule->Controller().PowerMultipliers().at(generator.Index());
}

const GeneratorModifiers& IncomeSources::CardsModifiers(const Generator& generator) const {
    return _cardsModule->Controller().GeneratorsModifiers().at(generator.Index());
}

bool IncomeSources::AreCardsUnlocked() const {
    // Without a condition, cards are open from the start.
    if (!_unlockCardsCondition)
        return true;
    // Made for this one test and disposed of after it, so a caller must ask again to learn of a
    // later change.
    const auto controller = _unlockCardsCondition->GetController();
    const bool isMet = controller->Check();
    controller->Dispose();
    return isMet;
}

}
