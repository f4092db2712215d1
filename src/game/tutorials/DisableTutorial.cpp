/*
 * Skips the tutorials when the Disable switch is on, in two stages. The node with the tutorial
 * controllers is switched off at creation; completing the tutorials and raising the balances wait
 * until the modules have loaded and one more frame has passed. With the switch off, neither stage
 * does anything.
 */
#include "game/tutorials/DisableTutorial.h"

#include "framework/core/log/Log.h"
#include "framework/core/modules/When.h"
#include "game/shell/currency/CurrencyView.h"

namespace com::Ostavel::Mirefold {
namespace {

void TopUp(CurrencyController& currency, double minimum, std::string_view label) {
    // A balance is only ever raised: one at or above the minimum stays as it is.
    if (currency.Value() >= minimum)
        return;
    CurrencyView& counter = *CurrencyView::Of(currency);
    // Measured from what the counter shows, not from the balance, and before the balance changes.
    // If it shows 300 and the minimum is 1000, it is given 700.
    const double difference = minimum - counter.CurrencyValue();
    Log::Trace("{0} Currency: {1} => {2}", label, minimum, difference);
    currency.Set(minimum);
    counter.Add(difference);
}

}

void DisableTutorial::Describe(Type<DisableTutorial>& type) {
    type.Extends<Behaviour>()
        .Field("minSoftCurrency", &DisableTutorial::_minSoftCurrency)
        .Field("minHardCurrency", &DisableTutorial::_minHardCurrency)
        .Field("softCurrency", &DisableTutorial::_softCurrency)
        .Field("hardCurrency", &DisableTutorial::_hardCurrency)
        .Field("tutorials", &DisableTutorial::_tutorials)
        .Field("tutorialControllersObject", &DisableTutorial::_tutorialControllersObject);
}

void DisableTutorial::OnCreate() {
    if (Disable)
        _tutorialControllersObject->SetActive(false);
}

void DisableTutorial::Start() {
    if (Disable)
        WhenModulesLoaded(this, [this] { Routines::OnNextFrame(this, [this] { CompleteAll(); }); });
}

void DisableTutorial::CompleteAll() {
    for (TutorialModule* tutorial : _tutorials) {
        // Completing twice is avoided because Complete may have effects each time; that of the
        // guided challenges saves and raises its event again.
        if (!tutorial->IsCompleted())
            tutorial->Complete();
    }
    TopUp(*_softCurrency, _minSoftCurrency, "Soft");
    TopUp(*_hardCurrency, _minHardCurrency, "Hard");
}

}
