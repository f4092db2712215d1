/*
 * Switches one discount on and off. A dated discount follows its range controller, while a
 * conditional one waits for its condition and then runs on its timer, or resumes directly from a
 * saved end. Both paths meet in SetActive, which raises the begin and end events, and changes that
 * happen after the start are saved here.
 */
#include "framework/services/purchases/discounts/DiscountController.h"

#include "framework/core/log/Log.h"
#include "framework/services/purchases/InAppPurchasesModule.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

using enum Discount::EActivationMode;

std::vector<InAppPurchaseProduct*> DiscountController::GetCoveredProducts() const {
    if (_model.DefineCoveredProducts())
        return _model.CoveredProducts();
    std::vector<InAppPurchaseProduct*> products;
    std::ranges::copy_if(_context.Settings().ProductsCatalog(), std::back_inserter(products),
                         &InAppPurchaseProduct::HasDiscountProduct);
    return products;
}

bool DiscountController::Init() {
    if (_model.ActivationMode() == DateTimeRange)
        StartDateRange();
    return _model.ActivationMode() == BeginsWithCondition && StartBeginCondition();
}

bool DiscountController::Init(double endTime) {
    // Only a conditional discount has an end to resume. If the mode was changed since the save,
    // the saved end is ignored and the discount starts by its present mode.
    if (_model.ActivationMode() != BeginsWithCondition) {
        Log::Warn("A discount with no persistence was saved: {0}", _model.Key());
        return Init();
    }
    BeginTimed(endTime);
    // Resuming is no new beginning, so the caller is not asked to save.
    return false;
}

void DiscountController::Dispose() {
    StopWatching();
    DropCondition();
    // The timer is touched in this mode only, since reading a missing one throws.
    if (_model.ActivationMode() == BeginsWithCondition)
        _model.EndTimer().Stop();
    OnDiscountBegin.Clear();
    OnDiscountEnd.Clear();
}

bool DiscountController::StartBeginCondition() {
    _activationConditionController = _model.BeginCondition().GetController();
    // A condition met at once is reported to the caller, which saves for all discounts together;
    // one met later saves by itself.
    if (_activationConditionController->Start()) {
        BeginTimed(std::nullopt);
        return true;
    }
    WatchOnce(_activationConditionController->OnComplete, [this] {
        BeginTimed(std::nullopt);
        _context.Persistence().Save();
    });
    return false;
}

void DiscountController::StartDateRange() {
    _activationConditionController = _model.GetDateRangeCondition().GetController();
    SetActive(_activationConditionController->Start());
    // Progress may be reported without crossing a bound of the range, so only a changed answer
    // toggles the discount.
    Watch(_activationConditionController->OnProgress, [this](IConditionController& range) {
        if (range.Check() == _isActive)
            return;
        SetActive(!_isActive);
        _context.Persistence().Save();
    });
}

/// The timer runs before the discount is announced, so that listeners read, and save, the right end.
void DiscountController::BeginTimed(std::optional<double> endTime) {
    DropCondition();
    Timer& timer = _model.EndTimer();
    WatchOnce(timer.OnTimeEnd, [this] {
        // Switched off before saving, so that the finished discount is left out of the saved list.
        SetActive(false);
        _context.Persistence().Save();
    });
    endTime ? timer.Start(*endTime) : timer.Start();
    SetActive(true);
}

void DiscountController::SetActive(bool active) {
    // The state changes before the event is raised, because listeners work out product coverage
    // from IsActive. Setting the same state again raises nothing.
    if (std::exchange(_isActive, active) != active)
        (active ? OnDiscountBegin : OnDiscountEnd).Raise(*this);
}

void DiscountController::DropCondition() {
    // The field is emptied first, so nobody can reach the condition through it while it is being
    // disposed.
    if (const auto condition = std::exchange(_activationConditionController, nullptr))
        condition->Dispose();
}

}
