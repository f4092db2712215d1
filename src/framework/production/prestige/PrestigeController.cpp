/*
 * Runs one round of prestige: the constructor restores or starts the amounts, Init derives the
 * threshold and subscribes to the exchange currency, and each spending then adds to the amount
 * gathered. Prestige() ends the round by paying that amount, running the reset actions and saving.
 * The threshold and the generators' multiplier are set only in Init, so a new round needs a new
 * load.
 */
#include "framework/production/prestige/PrestigeController.h"

#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/prestige/PrestigeModule.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {
namespace {

// Replaces a saved amount that is NaN, infinite or negative; 0 is kept.
double AmountOr(double saved, double fallback) {
    return std::isfinite(saved) && saved >= 0 ? saved : fallback;
}

}

PrestigeController::PrestigeController(PrestigeModule& context) : _context(context) {
    const PrestigeSaveData& saved = context.Persistence().Data();
    // A count saved as -1, before a first prestige without progress, also starts anew here. The
    // count must be set before GetStartPrestigeCurrency(), whose equation reads it: a factor of
    // 0.02 gives a start of 50, since 50 * 0.02 is 1.
    if (saved.prestigeCount < 0) {
        _prestigesCount = context.Settings().FirstPrestigeHasNoProgress() ? -1 : 0;
        _lastPrestigeCurrency = GetStartPrestigeCurrency();
        context.PrestigeCurrency()->Set(_lastPrestigeCurrency);
    } else {
        _prestigesCount = saved.prestigeCount;
        _lastPrestigeCurrency = AmountOr(saved.lastPrestigeCurrency, GetStartPrestigeCurrency());
        _currentPrestigeCurrency = AmountOr(saved.currentExchangeCurrency, 0);
    }
}

void PrestigeController::Init() {
    _currentPrestigeMultiplier = MultiplierFor(_context.PrestigeCurrency()->Value());
    // If the last prestige had gathered 50 and the factor for this count is 3, the next one needs
    // 150.
    _minPrestigeCurrencyNeeded =
        _lastPrestigeCurrency * _context.Settings().MinPrestigeFactorEquation().Calc(_prestigesCount);
    _prestigeAvailable = _currentPrestigeCurrency > _minPrestigeCurrencyNeeded;
    _context.Generators().Controller().AddGlobalPowerMultiplier(_currentPrestigeMultiplier, false);
    _context.ExchangeCurrency()->OnChange.Subscribe(this, &PrestigeController::ExchangeCurrency_OnChange);
}

void PrestigeController::Dispose() {
    StopEarning();
}

double PrestigeController::PrestigeMultiplier() const {
    return MultiplierFor(_context.PrestigeCurrency()->Value() + _currentPrestigeCurrency);
}

double PrestigeController::PrestigeCurrencyMultiplierFactor() const {
    return _context.Settings().PrestigeCurrencyMultiplierFactorEquation().Calc(_prestigesCount);
}

void PrestigeController::SetCurrentPrestigeCurrency(double amount) {
    // An unchanged amount skips the availability check.
    if (std::exchange(_currentPrestigeCurrency, amount) != amount)
        SetPrestigeAvailable(amount >= _minPrestigeCurrencyNeeded);
}

double PrestigeController::ExchangeCurrencyLeft() const {
    // The amount left is not cut off at 0: with 100 needed and 130 gathered, the equation gets
    // -30.
    return _context.Settings().Prestige2ExchangeCurrencyEquation().Calc({_prestigesCount, PrestigeCurrencyLeft()});
}

void PrestigeController::SetPrestigeAvailable(bool available) {
    // Raises the event only on the step from false to true; turning false is silent.
    if (!std::exchange(_prestigeAvailable, available) && available)
        OnPrestigeAvailable.Raise();
}

void PrestigeController::Prestige() {
    // With what every module has waiting; a reload that follows in the same transaction joins it.
    SaveTransaction prestige;
    // Comes first, so that exchange currency taken away by the reset actions does not count as
    // spending and earn prestige currency.
    StopEarning();
    // Adding 1.0 makes the sum a double, so the largest int is capped instead of overflowing. A
    // count of -1 becomes 0, which means no progress: the start amount is paid in place of what
    // was gathered, and nothing is reset.
    _prestigesCount = Saturate<int>(_prestigesCount + 1.0);
    const bool hasProgress = _prestigesCount > 0;

    _lastPrestigeCurrency = hasProgress ? _currentPrestigeCurrency : GetStartPrestigeCurrency();
    _currentPrestigeCurrency = 0;
    CurrencyController& currency = *_context.PrestigeCurrency();
    currency.Add(_prestigeRewardMultiplier * _lastPrestigeCurrency);
    currency.SyncSilent();
    _currentPrestigeMultiplier = MultiplierFor(currency.Value());

    if (hasProgress && _resetProgressOnPrestige) {
        for (const auto& action : _context.Settings().ResetProgressActions())
            action->GetController()->Execute({});
    }

    currency.Context()->Persistence().Save();
    // Saving reads the count and both amounts from this controller, so they must have their new
    // values by now.
    _context.Persistence().Save();
    _context.Persistence().Clear();
    // Listeners see the new count and the paid currency, and run while the transaction is still
    // open.
    OnPrestige.Raise();
}

void PrestigeController::TestPrestige() {
    // Writes the field directly, so OnPrestigeAvailable is not raised for the amount made up.
    if (!_prestigeAvailable)
        _currentPrestigeCurrency = _minPrestigeCurrencyNeeded;
    Prestige();
}

void PrestigeController::ExchangeCurrency_OnChange(double change) {
    // Income is ignored, and so is NaN, which a plain test for change >= 0 would let through. A
    // change of -200 goes into the equation as 200.
    if (!(change < 0))
        return;
    const double earned = _context.Settings().Exchange2PrestigeCurrencyEquation().Calc({_prestigesCount, -change});
    SetCurrentPrestigeCurrency(_currentPrestigeCurrency + earned);
    _context.Persistence().WaitAndSaveAsync();
}

void PrestigeController::StopEarning() {
    _context.ExchangeCurrency()->OnChange.UnsubscribeAll(this);
}

}
