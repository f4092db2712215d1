/*
 * Turns the effects of cards into changes of generators, tap events, offline rewards and prestige.
 * Each multiplier has a running sum here, and Grow converts an addition to it into the factor by
 * which the feature must be multiplied. Increments need no such conversion and are handed on as
 * they come. The two Change templates pick the targets by index and pair each with its own sums.
 */
#include "game/state/cards/CardEffects.h"

#include "framework/core/log/Log.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "framework/production/tap_events/TapEventsModule.h"
#include "game/state/cards/CardsModule.h"

namespace com::Ostavel::Mirefold {

namespace {

// The least that cards can bring a rate or upgrade cost multiplier down to. Being above 0, it also
// keeps the next division in Grow valid.
constexpr float LowestFraction = 0.1f;

/// Adds to a sum, and returns the factor by which it grew.
template <class Number>
Number Grow(Number& sum, Number value) {
    // From 1, adding 0.5 gives the factor 1.5, and adding 0.5 again gives 2 / 1.5 = 1.33.
    // Multiplied together they make 2, the same as the sum.
    const Number before = sum;
    sum += value;
    return sum / before;
}

/// The same for a sum that stops at a floor.
template <class Number>
Number Grow(Number& sum, Number value, Number floor, std::string_view warning) {
    const Number before = sum;
    sum += value;
    // With a floor of 0.1, adding -0.5 to 0.3 stops at 0.1 and returns 0.1 / 0.3 = 0.33. What fell
    // below the floor is forgotten, so later additions count from 0.1.
    if (sum < floor) {
        Log::Warn(warning);
        sum = floor;
    }
    return sum / before;
}

bool IsTarget(size_t candidate, int index) {
    // std::cmp_equal compares signed with unsigned without converting either. An index past the
    // end of the list matches nothing, so the effect is dropped silently.
    return index < 0 || std::cmp_equal(candidate, index);
}

}

// The sums are sized once, here, and share their positions with the features' lists, so those
// lists must not shrink or be reordered afterwards. Without a tap events module the list is empty
// and the tap event effects do nothing.
CardEffects::CardEffects(CardsModule& context)
    : _context(context), _generatorsModifiers(context.Generators().Controller().Generators().size()),
      _tapEventsModifiers(context.TapEvents() ? context.TapEvents()->Settings().TapEvents().size() : 0) {}

template <class Change>
void CardEffects::ChangeGenerators(int index, Change change) {
    for (size_t i = 0; i < _generatorsModifiers.size(); ++i) {
        if (IsTarget(i, index))
            change(*_context.Generators().Controller().Generators()[i], _generatorsModifiers[i]);
    }
}

template <class Change>
void CardEffects::ChangeTapEvents(int index, Change change) {
    for (size_t i = 0; i < _tapEventsModifiers.size(); ++i) {
        if (IsTarget(i, index))
            change(*_context.TapEvents()->Settings().TapEvents()[i], _tapEventsModifiers[i]);
    }
}

void CardEffects::AddGeneratorPowerMultiplier(double multiplier, int generatorIndex) {
    constexpr auto warning = "A card is triying to set a value less than 1f to power multiplier";
    ChangeGenerators(generatorIndex, [&](Generator& generator, GeneratorModifiers& sums) {
        // The floor is 1, so cards can never push a generator's power below its base value.
        generator.ImprovePowerMultiplier(Grow(sums.powerMultiplier, multiplier, 1.0, warning), false);
    });
}

void CardEffects::AddGeneratorRateMultiplier(float multiplier, int generatorIndex) {
    constexpr auto warning = "A card is trying to set a value less than 0.1f to rate multiplier";
    ChangeGenerators(generatorIndex, [&](Generator& generator, GeneratorModifiers& sums) {
        generator.ImproveRateMultiplier(Grow(sums.rateMultiplier, multiplier, LowestFraction, warning), false);
    });
}

void CardEffects::AddGeneratorUpgradeCostMultiplier(float multiplier, int generatorIndex) {
    constexpr auto warning = "A card is trying to set a value less than 0.1f to upgrade cost multiplier";
    ChangeGenerators(generatorIndex, [&](Generator& generator, GeneratorModifiers& sums) {
        generator.ImproveUpgradeCostMultiplier(Grow(sums.upgradeCostMultiplier, multiplier, LowestFraction, warning),
                                               false);
    });
}

void CardEffects::AddTapEventPowerMultiplier(double multiplier, int tapEventIndex) {
    ChangeTapEvents(tapEventIndex, [&](TapEventModel& tapEvent, TapEventModifiers& sums) {
        tapEvent.ImprovePowerMultiplier(Grow(sums.powerMultiplier, multiplier));
    });
}

void CardEffects::AddTapEventChanceIncrement(float increment, int tapEventIndex) {
    ChangeTapEvents(tapEventIndex, [&](TapEventModel& tapEvent, TapEventModifiers& sums) {
        // The sum is kept for the statistics only; the tap event receives the plain increment,
        // since increments add up by themselves.
        sums.chanceIncrement += increment;
        tapEvent.ImproveChanceIncrement(increment);
    });
}

void CardEffects::AddTapEventDurationIncrement(float increment, int tapEventIndex) {
    ChangeTapEvents(tapEventIndex, [&](TapEventModel& tapEvent, TapEventModifiers& sums) {
        sums.durationIncrement += increment;
        tapEvent.ImproveEventDurationIncrement(increment);
    });
}

void CardEffects::AddTapEventWaitDurationIncrement(float increment, int tapEventIndex) {
    ChangeTapEvents(tapEventIndex, [&](TapEventModel& tapEvent, TapEventModifiers& sums) {
        sums.waitDurationIncrement += increment;
        tapEvent.ImproveWaitDurationIncrement(increment);
    });
}

void CardEffects::AddOfflineRewardMultiplier(float increment) {
    _context.Generators().Offline().ImproveOfflineRewardMultiplier(Grow(_offlineRewardMultiplier, increment));
}

void CardEffects::AddPrestigeRewardIncrement(float multiplier) {
    // Without a prestige module the sum stays at 1 as well. Grow needs its type spelled out
    // because the sum is a double and the addition a float.
    if (PrestigeModule* prestige = _context.Prestige())
        prestige->Controller().ImprovePrestigeRewardMultiplier(Grow<double>(_prestigeRewardMultiplier, multiplier));
}

}
