/*
 * Works out a recipe's level, target, multiplier and cost from its global index alone, so a saved
 * index is enough to rebuild it.
 */
#include "framework/production/improvements/Improvement.h"

#include "framework/production/improvements/GeneralImprovementsModule.h"

namespace com::Ostavel::HalcyraFramework::inline GeneralImprovements {

Improvement::Improvement(const GeneralImprovementsModule& module, int globalIndex) : _globalIndex(globalIndex) {
    const auto& generators = module.Generators().Controller().Generators();
    const int count = static_cast<int>(generators.size());
    // A level has one place for each generator and one more for all. With 3 generators, index 5 is
    // level 1, place 1, for the second generator; index 7 is level 1, place 3, which leaves the
    // target null.
    _level = globalIndex / (count + 1);
    _localIndex = globalIndex % (count + 1);
    _powerMultipier = static_cast<float>(module.Settings().PowerMultiplierEquation().Calc(_level));
    _purchaseCost = module.Settings().PurchaseCostEquation().Calc(globalIndex);
    if (_localIndex < count)
        _target = generators[_localIndex].get();
}

}
