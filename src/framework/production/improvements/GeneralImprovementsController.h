#pragma once

#include "framework/production/improvements/Improvement.h"

namespace com::Ostavel::HalcyraFramework::inline GeneralImprovements {

/// The window of the next recipes on sale. It is all that is saved: every number below its last that it lacks was
/// bought. Purchases never test the balance; their callers do.
class GeneralImprovementsController : public Tracked {
public:
    explicit GeneralImprovementsController(GeneralImprovementsModule& context);
    /// Applies what was bought in earlier runs.
    void Init();
    void Dispose();

    // The window.
    /// Ascending. Empty from a Restart until the next load.
    const Improvements& CurrentImprovements() const { return _currentImprovements; }
    /// Null and -1, with an entry in the log, when it is not in the window.
    std::shared_ptr<Improvement> GetImprovement(int globalIndex, int& listIndex) const;
    int GetImprovementListIndex(const Improvement& improvement) const;

    // What was bought.
    int GetTotalImprovesPurchased() const;
    /// For each generator, the product of its recipes' multipliers.
    const std::vector<double>& PowerMultipliers() const { return _powerMultipliers; }

    // Buying.
    /// False when it is not in the window.
    bool PurchaseImprovement(const Improvement& improvement);
    /// The run at the front of the window that the budget covers.
    Improvements GetAllAffordableImprovements(double maxPurchaseCost) const;
    /// Buys that run, and returns what it cost.
    double PurchaseAllAffordableImprovements(double maxPurchaseCost, int& count);

    /// Makes the next load begin the sequence again. Until then the generators keep their multipliers.
    void Restart();

    /// Once for each purchase, single or batch.
    Event<const Improvements&> OnImprovementPurchase;
    /// Once for each recipe: the one that left the window, and the one that joined it.
    Event<Improvement&, Improvement&> OnImprovementApplied;

private:
    void Append(int globalIndex);
    int FindInWindow(int globalIndex) const;
    void Apply(const Improvement& improvement);
    void RemoveImprovementFromList(int index);
    void Save();

    GeneralImprovementsModule& _context;
    Improvements _currentImprovements;
    std::vector<double> _powerMultipliers;
};

}
