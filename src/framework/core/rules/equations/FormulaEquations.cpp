/*
 * Computes values from closed formulas over a short list of variables, without loops or stored
 * state. The generator pair are inverses, one giving the price of levels and the other the levels
 * for an amount, and so are the two prestige exchanges.
 */
#include "framework/core/rules/equations/FormulaEquations.h"

namespace com::Ostavel::HalcyraFramework {

void SimpleValueEquation::Describe(Type<SimpleValueEquation>& type) {
    type.Field("value", &SimpleValueEquation::_value);
}

void LinearEquation::Describe(Type<LinearEquation>& type) {
    type.Field("baseValue", &LinearEquation::_baseValue).Field("levelMultiplier", &LinearEquation::_levelMultiplier);
}

double LinearEquation::Calc(Variables vars) const {
    // Base 10, multiplier 1.5 and level 3 give 10 + floor(4.5) = 14.
    return _baseValue + std::floor(_levelMultiplier * static_cast<float>(vars.Whole(0)));
}

void GeometricPriceEquation::Describe(Type<GeometricPriceEquation>& type) {
    type.Field("startingCost", &GeometricPriceEquation::_startingCost)
        .Field("factorMultCost", &GeometricPriceEquation::_factorMultCost);
}

double GeneratorCostEquation::Calc(Variables vars) const {
    const double level = vars.Whole(0);
    const double count = vars.Count() >= 2 ? vars.Whole(1) : 1;
    if (count == 1)
        return _startingCost * Growth(level);
    // The sum of a geometric series. Cost 100, factor 2, level 3 and count 2 give 100 * (8 - 32) /
    // (1 - 2) = 2400, which is 800 + 1600.
    return _startingCost * (Growth(level) - Growth(level + count)) / (1 - _factorMultCost);
}

double GeneratorMaxUpgradeEquation::Calc(Variables vars) const {
    const double level = vars.Whole(0);
    // Solves the series for the level reached. With the same cost, factor and level, an amount of
    // 2500 gives 8 + 25 = 33, whose base 2 logarithm is about 5.04, so 2 more levels.
    const double growthReached = Growth(level) - vars[1] * ((1 - _factorMultCost) / _startingCost);
    return std::floor(std::log(growthReached) / std::log(static_cast<double>(_factorMultCost)) - level);
}

void PrestigeExchangeEquation::Describe(Type<PrestigeExchangeEquation>& type) {
    type.Field("baseMultiplier", &PrestigeExchangeEquation::_baseMultiplier)
        .Field("divisorValue", &PrestigeExchangeEquation::_divisorValue);
}

double Exchange2PrestigeCurrencyEquation::Calc(Variables vars) const {
    // Multiplier 10, divisor 4 and amount 100 give sqrt(25) * 10 = 50. The result is not rounded.
    return std::sqrt(vars[1] / _divisorValue) * _baseMultiplier;
}

double Prestige2ExchangeCurrencyEquation::Calc(Variables vars) const {
    const double root = vars[1] / _baseMultiplier;
    return root * root * _divisorValue;
}

}
