#pragma once

#include "framework/core/rules/IEquation.h"

namespace com::Ostavel::HalcyraFramework {

/// The multiplier that an improving action has applied so far. Improvements add up rather than compound, so each
/// step returns the factor that takes the game from the old total to the new one.
///
/// `args` are an end level and a start level, for the sum of the equation from the start up to but without the end;
/// or fewer, which the equation gets as they are.
template <std::floating_point Number>
class RunningMultiplier {
public:
    /// 0 before the first step.
    Number Current() const { return _current; }

    /// For incomes: the total is the sum of the amounts.
    Number Raise(const IEquation& equation, Variables args) { return MoveTo(_current + Amount(equation, args)); }
    /// For times and prices: the total is 1 less the sum of the amounts.
    Number Lower(const IEquation& equation, Variables args) { return MoveTo(Applied() - Amount(equation, args)); }

private:
    static Number Amount(const IEquation& equation, Variables args) {
        if (args.Count() < 2)
            return static_cast<Number>(equation.Calc(args));
        Number sum = 0;
        for (int level = Saturate<int>(args[1]); level < Saturate<int>(args[0]); ++level)
            sum += static_cast<Number>(equation.Calc(level));
        return sum;
    }

    Number Applied() const { return _current != 0 ? _current : 1; }

    Number MoveTo(Number total) {
        const Number factor = total / Applied();
        _current = total;
        return factor;
    }

    Number _current = 0;
};

}
