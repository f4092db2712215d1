#pragma once

#include "framework/core/rules/IEquation.h"

namespace com::Ostavel::HalcyraFramework {

/// A constant.
class SimpleValueEquation : public IEquation {
public:
    static void Describe(Type<SimpleValueEquation>& type);

    explicit SimpleValueEquation(float value = 0) : _value(value) {}

    double Calc(Variables) const override { return _value; }

private:
    float _value;
};

/// `baseValue + floor(levelMultiplier * level)`, the product in single precision.
class LinearEquation : public IEquation {
public:
    static void Describe(Type<LinearEquation>& type);

    double Calc(Variables vars) const override;

private:
    double _baseValue = 0;
    float _levelMultiplier = 0;
};

/// Prices that begin at `startingCost` and grow by `factorMultCost`, which must be above 1, with each level.
class GeometricPriceEquation : public IEquation {
public:
    static void Describe(Type<GeometricPriceEquation>& type);

protected:
    double Growth(double levels) const { return std::pow(static_cast<double>(_factorMultCost), levels); }

    double _startingCost = 0;
    float _factorMultCost = 0;
};

/// `{level, count}`: the price of that many more levels, or of one when no count is given.
class GeneratorCostEquation : public GeometricPriceEquation {
public:
    double Calc(Variables vars) const override;
};

/// `{level, amount}`: how many more levels the amount buys. On an exact price it can be one too few, even -1.
class GeneratorMaxUpgradeEquation : public GeometricPriceEquation {
public:
    double Calc(Variables vars) const override;
};

/// The rate between money spent and prestige currency, which grows with its square root.
class PrestigeExchangeEquation : public IEquation {
public:
    static void Describe(Type<PrestigeExchangeEquation>& type);

protected:
    float _baseMultiplier = 0;
    float _divisorValue = 0;
};

/// `{prestiges, amount spent}`: the prestige currency earned.
class Exchange2PrestigeCurrencyEquation : public PrestigeExchangeEquation {
public:
    double Calc(Variables vars) const override;
};

/// `{prestiges, prestige currency}`: the spending that earns it.
class Prestige2ExchangeCurrencyEquation : public PrestigeExchangeEquation {
public:
    double Calc(Variables vars) const override;
};

}
