#pragma once

#include "framework/core/rules/IEquation.h"
#include "framework/core/rules/equations/KeyValueTable.h"

namespace com::Ostavel::HalcyraFramework {

/// The value at an index; an index outside the list gives the nearer end.
class ListEquation : public IEquation {
public:
    static void Describe(Type<ListEquation>& type);
    void OnBuilt() override;

    double Calc(Variables vars) const override;
    const std::vector<double>& List() const { return _list; }

private:
    std::vector<double> _list;
};

/// The factor listed for exactly this level, and 1 for any other.
class IntFloatDictionaryEquation : public IEquation {
public:
    static void Describe(Type<IntFloatDictionaryEquation>& type);

    double Calc(Variables vars) const override;
    const KeyValueTable<int, float>& Pairings() const { return _pairings; }

private:
    KeyValueTable<int, float> _pairings;
};

/// Steps over ascending thresholds: the value of the last one reached, and 0 below the first.
class DoubleIntDictionaryEquation : public IEquation {
public:
    static void Describe(Type<DoubleIntDictionaryEquation>& type);

    double Calc(Variables vars) const override;

private:
    KeyValueTable<double, int> _pairings;
};

/// Hands over to the equation of the highest level reached, which sees the full level; 0 below the first.
class MultipleEquation : public IEquation {
public:
    static void Describe(Type<MultipleEquation>& type);
    void OnBuilt() override;

    double Calc(Variables vars) const override;

private:
    KeyValueTable<int, std::shared_ptr<IEquation>> _levelEquations;
};

}
