#pragma once

#include "framework/production/tap_events/TapEventModel.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

class CardsModule;

/// What cards add to one generator.
struct GeneratorModifiers {
    double powerMultiplier = 1;
    float rateMultiplier = 1;
    float upgradeCostMultiplier = 1;
};

/// The sums of the owned cards' effects. Cards add up rather than compound, so each addition hands the affected
/// feature only the step from the old sum to the new. Nothing is saved: every scene starts from no effects.
class CardEffects {
public:
    explicit CardEffects(CardsModule& context);

    // The cards' share, for the statistics. The lists are by index.
    const std::vector<GeneratorModifiers>& GeneratorsModifiers() const { return _generatorsModifiers; }
    const std::vector<TapEventModifiers>& TapEventsModifiers() const { return _tapEventsModifiers; }
    float OfflineRewardMultiplier() const { return _offlineRewardMultiplier; }
    double ResetRewardIncrement() const { return _prestigeRewardMultiplier; }

    // Adding. An index below 0 stands for every generator or tap event.
    void AddGeneratorPowerMultiplier(double multiplier, int generatorIndex);
    void AddGeneratorRateMultiplier(float multiplier, int generatorIndex);
    void AddGeneratorUpgradeCostMultiplier(float multiplier, int generatorIndex);
    void AddTapEventPowerMultiplier(double multiplier, int tapEventIndex);
    void AddTapEventChanceIncrement(float increment, int tapEventIndex);
    void AddTapEventDurationIncrement(float increment, int tapEventIndex);
    void AddTapEventWaitDurationIncrement(float increment, int tapEventIndex);
    void AddOfflineRewardMultiplier(float increment);
    void AddPrestigeRewardIncrement(float multiplier);

protected:
    CardsModule& _context;

private:
    template <class Change>
    void ChangeGenerators(int index, Change change);
    template <class Change>
    void ChangeTapEvents(int index, Change change);

    std::vector<GeneratorModifiers> _generatorsModifiers;
    std::vector<TapEventModifiers> _tapEventsModifiers;
    float _offlineRewardMultiplier = 1;
    double _prestigeRewardMultiplier = 1;
};

}
