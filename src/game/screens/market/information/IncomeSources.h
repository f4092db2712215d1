/*
 * Gives the information screens one place to reach the modules behind the shops' income. The
 * module getters hand out references, while the multiplier getters ask the controllers anew at
 * each call, so their results hold for that moment.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "framework/production/boost/TemporaryBoostModule.h"
#include "framework/production/improvements/GeneralImprovementsModule.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "game/state/cards/CardsModule.h"

namespace com::Ostavel::Mirefold {

/// Names, for the information screens, the scene's features that multiply the shops' income.
class IncomeSources : public Behaviour {
public:
    static void Describe(Type<IncomeSources>& type);

    // Reached through the prestige module, so the shops are the ones that prestige works on and
    // need no field here.
    GeneratorsModule& GetGeneratorsModule() const { return _prestigeModule->Generators(); }
    PrestigeModule& GetPrestigeModule() const { return *_prestigeModule; }
    TemporaryBoostModule& GetTemporaryBoostModule() const { return *_temporaryBoostModule; }
    GeneralImprovementsModule& GetGeneralImprovementsModule() const { return *_generalImprovementsModule; }
    CardsModule& GetCardsModule() const { return *_cardsModule; }

    /// 1 while no boost runs.
    float BoostMultiplier() const;
    double PrestigeMultiplier() const { return _prestigeModule->Controller().CurrentPrestigeMultiplier(); }
    double ImprovementsMultiplier(const Generator& generator) const;
    // Refers to the controller's entry and is not a copy.
    const GeneratorModifiers& CardsModifiers(const Generator& generator) const;
    bool AreCardsUnlocked() const;

private:
    // The four modules are borrowed: nothing here deletes them, and they must be set before the
    // getters are used.
    PrestigeModule* _prestigeModule = nullptr;
    TemporaryBoostModule* _temporaryBoostModule = nullptr;
    GeneralImprovementsModule* _generalImprovementsModule = nullptr;
    CardsModule* _cardsModule = nullptr;
    // May be empty, which counts as unlocked.
    std::shared_ptr<ICondition> _unlockCardsCondition;
};

}
