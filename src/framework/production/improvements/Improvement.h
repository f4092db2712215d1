#pragma once

#include "framework/production/generators/Generator.h"

namespace com::Ostavel::HalcyraFramework::inline GeneralImprovements {

class GeneralImprovementsModule;

/// One recipe of the endless sequence. Each level of the sequence has one for every shop in turn, then one for all.
class Improvement : public Tracked, public std::enable_shared_from_this<Improvement> {
public:
    Improvement(const GeneralImprovementsModule& module, int globalIndex);

    // Its place in the sequence.
    int GlobalIndex() const { return _globalIndex; }
    int Level() const { return _level; }
    int LocalIndex() const { return _localIndex; }

    float PowerMultiplier() const { return _powerMultipier; }
    double PurchaseCost() const { return _purchaseCost; }
    /// Null when it is for all generators.
    Generator* Target() const { return _target; }

    void SendImprovementApplied(int listIndex) const { OnImprovementApplied.Raise(listIndex); }
    /// It was bought. Carries its place in the window before the purchase.
    Event<int> OnImprovementApplied;

private:
    int _globalIndex;
    int _level;
    int _localIndex;
    float _powerMultipier;
    double _purchaseCost;
    Handle<Generator> _target;
};

using Improvements = std::vector<std::shared_ptr<Improvement>>;

}
