/*
 * Sells an endless sequence of power multipliers through a short window of the next entries. The
 * constructor rebuilds the window from the saved indexes, and Init then applies again the entries
 * that were bought. A purchase applies its multiplier, takes the entry out of the window and
 * appends the next number at the end. What was bought is inferred from the gaps, so the indexes
 * must stay strictly ascending and new ones may only be added after the last.
 */
#include "framework/production/improvements/GeneralImprovementsController.h"

#include "framework/core/log/Log.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/improvements/GeneralImprovementsModule.h"

namespace com::Ostavel::HalcyraFramework::inline GeneralImprovements {
namespace {

/// Far beyond what can be paid for. Loading takes a step for each number below the saved ones.
constexpr int highestSavedIndex = 10'000;

// Accepts only strictly ascending indexes within the limits. The search looks for a neighbour that
// is not larger than the one before: {3, 5, 6} passes, while {3, 3, 4} and {5, 4} fail. With the
// order assured, testing the first and last is enough for the range.
bool IsPossibleWindow(const std::vector<int>& indexes) {
    return !indexes.empty() && indexes.front() >= 0 && indexes.back() <= highestSavedIndex &&
           std::ranges::adjacent_find(indexes, std::greater_equal()) == indexes.end();
}

}

GeneralImprovementsController::GeneralImprovementsController(GeneralImprovementsModule& context)
    : _context(context), _powerMultipliers(context.Generators().Controller().Generators().size(), 1.0) {
    const auto& record = context.Persistence().Data().currentGlobalIndexes;
    // A missing or impossible record starts the sequence at 0. The list is therefore not empty,
    // and slot 0 below never asks an empty window for its last entry.
    const std::vector<int> saved = record && IsPossibleWindow(*record) ? *record : std::vector{0};
    // The setting decides the length. Saved {2, 4} with a list size of 4 becomes 2, 4, 5, 6; a
    // longer record is cut to the size.
    for (int slot = 0; slot < context.Settings().ImprovementsListSize(); ++slot)
        Append(slot < std::ssize(saved) ? saved[slot] : _currentImprovements.back()->GlobalIndex() + 1);
}

void GeneralImprovementsController::Init() {
    const int last = _currentImprovements.empty() ? 0 : _currentImprovements.back()->GlobalIndex();
    // Numbers below the last that are not in the window were bought. With {2, 4, 5} this applies
    // 0, 1 and 3. The recipes are rebuilt just for their multipliers, so no cost is taken and no
    // event is raised.
    for (int globalIndex = 0; globalIndex < last; ++globalIndex) {
        if (FindInWindow(globalIndex) < 0)
            Apply(Improvement(_context, globalIndex));
    }
}

void GeneralImprovementsController::Dispose() {
    OnImprovementPurchase.Clear();
    OnImprovementApplied.Clear();
}

std::shared_ptr<Improvement> GeneralImprovementsController::GetImprovement(int globalIndex, int& listIndex) const {
    listIndex = FindInWindow(globalIndex);
    if (listIndex >= 0)
        return _currentImprovements[listIndex];
    Log::Exception(
        std::out_of_range(fmt::format("Requested improvement with global index {} does not exists.", globalIndex)));
    return nullptr;
}

int GeneralImprovementsController::GetImprovementListIndex(const Improvement& improvement) const {
    const int index = FindInWindow(improvement.GlobalIndex());
    // The same number is not enough: it must be the very object in the window, so a recipe built
    // elsewhere with that index is refused.
    if (index >= 0 && _currentImprovements[index].get() == &improvement)
        return index;
    Log::Exception(std::out_of_range(
        fmt::format("Current improvements list does not contains requested improvement with global index {}",
                    improvement.GlobalIndex())));
    return -1;
}

int GeneralImprovementsController::GetTotalImprovesPurchased() const {
    if (_currentImprovements.empty())
        return 0;
    // There are last + 1 numbers up to the end of the window, and those still in it are not
    // bought. For {2, 4, 5} that is 5 - 3 + 1 = 3, namely 0, 1 and 3.
    return _currentImprovements.back()->GlobalIndex() - static_cast<int>(_currentImprovements.size()) + 1;
}

bool GeneralImprovementsController::PurchaseImprovement(const Improvement& improvement) {
    const int index = GetImprovementListIndex(improvement);
    if (index < 0)
        return false;
    // Shares ownership of the recipe, so it outlives its removal from the window below.
    const Improvements bought{_currentImprovements[index]};
    _context.PurchaseCurrency()->Substract(improvement.PurchaseCost());
    // Raised before the multiplier and the window change, so listeners still find the recipe on
    // sale.
    OnImprovementPurchase.Raise(bought);
    Apply(improvement);
    // The index is the place before removal, so this has to come before the window shifts.
    improvement.SendImprovementApplied(index);
    RemoveImprovementFromList(index);
    Save();
    return true;
}

Improvements GeneralImprovementsController::GetAllAffordableImprovements(double maxPurchaseCost) const {
    Improvements affordable;
    for (const auto& improvement : _currentImprovements) {
        // Stops at the first recipe the rest of the budget does not cover, even if a later one is
        // cheaper. With 100 and costs of 30, 50 and 40 it takes two and leaves 20. Written this
        // way, a NaN on either side also ends the run.
        if (!(maxPurchaseCost >= improvement->PurchaseCost()))
            break;
        maxPurchaseCost -= improvement->PurchaseCost();
        affordable.push_back(improvement);
    }
    return affordable;
}

double GeneralImprovementsController::PurchaseAllAffordableImprovements(double maxPurchaseCost, int& count) {
    const Improvements bought = GetAllAffordableImprovements(maxPurchaseCost);
    count = static_cast<int>(bought.size());
    if (bought.empty())
        return 0;

    double total = 0;
    // The run is the front of the window, so after each removal the next recipe to go is at 0
    // again. The counter i is still its place before the batch, and that is what the recipe's own
    // event reports.
    for (int i = 0; i < count; ++i) {
        total += bought[i]->PurchaseCost();
        Apply(*bought[i]);
        bought[i]->SendImprovementApplied(i);
        RemoveImprovementFromList(0);
    }
    // The batch is charged in one step, after all its recipes are applied.
    _context.PurchaseCurrency()->Substract(total);
    Save();
    OnImprovementPurchase.Raise(bought);
    return total;
}

void GeneralImprovementsController::Restart() {
    // An empty window is stored as no indexes at all, which makes the next constructor begin at 0.
    // The multipliers are left alone.
    _currentImprovements.clear();
    _context.SaveAsync();
}

void GeneralImprovementsController::Append(int globalIndex) {
    _currentImprovements.push_back(std::make_shared<Improvement>(_context, globalIndex));
}

int GeneralImprovementsController::FindInWindow(int globalIndex) const {
    const auto found = std::ranges::find(_currentImprovements, globalIndex, &Improvement::GlobalIndex);
    return found == _currentImprovements.end() ? -1 : static_cast<int>(found - _currentImprovements.begin());
}

void GeneralImprovementsController::Apply(const Improvement& improvement) {
    for (const auto& generator : _context.Generators().Controller().Generators()) {
        // A recipe without a target passes this test for all generators.
        if (improvement.Target() && improvement.Target() != generator.get())
            continue;
        // The product is kept by generator index, so the indexes must stay within the number of
        // generators counted at construction.
        _powerMultipliers[generator->Index()] *= improvement.PowerMultiplier();
        generator->ImprovePowerMultiplier(improvement.PowerMultiplier(), false);
    }
}

void GeneralImprovementsController::RemoveImprovementFromList(int index) {
    // Holds the recipe past the erase, because the event below still hands it out.
    const auto applied = _currentImprovements[index];
    // Appending comes first because the new number is taken from the last entry. In a window of
    // one, erasing first would leave nothing to count on from.
    Append(_currentImprovements.back()->GlobalIndex() + 1);
    _currentImprovements.erase(_currentImprovements.begin() + index);
    const auto created = _currentImprovements.back();
    OnImprovementApplied.Raise(*applied, *created);
}

void GeneralImprovementsController::Save() {
    // The improvements and what they cost.
    SaveTransaction purchase;
    _context.SaveAsync();
    // The balance is kept by the currency's own context, so saving the window alone would not
    // store the payment.
    _context.PurchaseCurrency()->Context()->Persistence().SaveAsync();
}

}
