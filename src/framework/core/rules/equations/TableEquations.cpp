/*
 * Looks values up in authored tables: by index, by exact key, or by the last threshold reached.
 * OnBuilt rejects content that Calc could not work with, and sorts the level equations because the
 * threshold search relies on ascending keys.
 */
#include "framework/core/rules/equations/TableEquations.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

/// The value of the last pair before the first whose key is above `x`, or a blank one.
template <class TKey, class TValue>
TValue LastReached(const KeyValueTable<TKey, TValue>& table, double x) {
    // With keys 10 and 20, an `x` of 15 stops at 20 and steps back to 10. Below 10 there is no
    // pair to step back to. A NaN counts as below the first key.
    const auto beyond = std::ranges::find_if(table, [x](const auto& pair) { return !(pair.key <= x); });
    return beyond == table.begin() ? TValue{} : std::prev(beyond)->value;
}

}

void ListEquation::Describe(Type<ListEquation>& type) {
    type.Field("list", &ListEquation::_list);
}

void ListEquation::OnBuilt() {
    // Calc subtracts 1 from the size, which would wrap around for an empty list.
    if (_list.empty())
        throw DataError("the list needs at least one value");
}

double ListEquation::Calc(Variables vars) const {
    // In a list of three, index 7 becomes 2, the last entry.
    return _list.at(std::min(Saturate<size_t>(vars[0]), _list.size() - 1));
}

void IntFloatDictionaryEquation::Describe(Type<IntFloatDictionaryEquation>& type) {
    type.Field("intFloatPairings", &IntFloatDictionaryEquation::_pairings);
}

double IntFloatDictionaryEquation::Calc(Variables vars) const {
    const double level = vars.Whole(0);
    // Looks for equality, so the order of the pairs does not matter here.
    const auto found = std::ranges::find_if(_pairings, [level](const auto& pair) { return pair.key == level; });
    return found == _pairings.end() ? 1 : found->value;
}

void DoubleIntDictionaryEquation::Describe(Type<DoubleIntDictionaryEquation>& type) {
    type.Field("intFloatPairings", &DoubleIntDictionaryEquation::_pairings);
}

double DoubleIntDictionaryEquation::Calc(Variables vars) const {
    // The pairs are searched in their authored order, so they must be authored ascending.
    return LastReached(_pairings, vars[0]);
}

void MultipleEquation::Describe(Type<MultipleEquation>& type) {
    type.Field("levelEquations", &MultipleEquation::_levelEquations);
}

void MultipleEquation::OnBuilt() {
    if (std::ranges::any_of(_levelEquations, [](const auto& pair) { return !pair.value; }))
        throw DataError("a level has no equation");
    std::ranges::sort(_levelEquations, {}, [](const auto& pair) { return pair.key; });
}

double MultipleEquation::Calc(Variables vars) const {
    const auto equation = LastReached(_levelEquations, vars.Whole(0));
    // Below the first level LastReached returns a null pointer, which gives 0.
    return equation ? equation->Calc(vars) : 0;
}

}
