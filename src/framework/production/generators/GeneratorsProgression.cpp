/*
 * Turns rises of the lowest generator level into global power and rate multipliers. SetMinLevel
 * stores and announces the new minimum, then Gain multiplies in the milestones between the old one
 * and the new. The constructor calls it once, so levels already present count.
 */
#include "framework/production/generators/GeneratorsProgression.h"

#include "framework/production/generators/GeneratorsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

GeneratorsProgression::GeneratorsProgression(GeneratorsModule& context)
    : _context(context), _powerMilestones(context.Settings().PowerMultiplierEquation()),
      _rateMilestones(context.Settings().RateMultiplierEquation()) {
    SetMinLevel();
}

void GeneratorsProgression::SetMinLevel() {
    const auto& generators = _context.Controller().Generators();
    const auto lowest = std::ranges::min_element(generators, {}, &Generator::Level);
    const std::uint32_t previous = std::exchange(_minLevel, lowest == generators.end() ? 0 : (*lowest)->Level());
    if (_minLevel == previous)
        return;
    OnMinLevelChange.Raise(previous);
    Gain(_globalPowerMultiplier, _powerMilestones, previous, OnGlobalLevelPowerMultipliersChange);
    Gain(_globalRateMultiplier, _rateMilestones, previous, OnGlobalLevelRateMultipliersChange);
}

void GeneratorsProgression::Restart() {
    _globalPowerMultiplier = 1;
    _globalRateMultiplier = 1;
    _minLevel = 0;
}

void GeneratorsProgression::Gain(float& multiplier, const Milestones<float>& milestones, std::uint32_t previousMinLevel,
                                 const Event<float>& onChange) {
    // From 9 to 25, with factor 2 at 10 and 3 at 25, one call gains 6 at once. A falling minimum
    // spans no milestones, which leaves factor 1 and raises no event.
    const float factor = milestones.Between(previousMinLevel, _minLevel).factor;
    if (factor == 1)
        return;
    multiplier *= factor;
    onChange.Raise(factor);
}

}
