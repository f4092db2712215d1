/*
 * Keeps three figures in step with the currency counter: whether the first improvement is
 * affordable, the last one affordable by itself, and what the affordable run costs together. Once
 * modules are loaded, a counter change or an applied improvement leads to SetImproveAllValues,
 * which recomputes them from the current window and raises an event for each that differs.
 * SetEnabled gates that path, and closing the page moves the mark that separates seen from new.
 */
#include "game/screens/market/recipes/ImprovesView.h"

#include "framework/core/modules/When.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/videos/AdView.h"

#include <span>

namespace com::Ostavel::Mirefold {
namespace {

// Stores first and raises after, so a listener that reads the getter gets the new value. An equal
// value raises nothing.
template <class T>
void Change(T& figure, T value, const Event<>& onChange) {
    if (std::exchange(figure, value) != value)
        onChange.Raise();
}

}

void ImprovesView::Describe(Type<ImprovesView>& type) {
    type.Extends<ScreenView>()
        .Field("improveGeneratorsModule", &ImprovesView::_improveGeneratorsModule)
        .FromScene("generatorsView", &ImprovesView::_generatorsView)
        .FromScene("adView", &ImprovesView::_adView);
}

void ImprovesView::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    // Recomputed before the event, so listeners to OnEnableChange find current figures. On
    // disabling, the call returns at once and the old ones stay.
    SetImproveAllValues();
    OnEnableChange.Raise();
}

void ImprovesView::SetCanPurchase(bool canPurchase) {
    Change(_canPurchase, canPurchase, OnCanPurchaseChange);
}

CurrencyView& ImprovesView::PurchaseCurrencyView() const {
    return *CurrencyView::Of(*_improveGeneratorsModule->PurchaseCurrency());
}

std::string ImprovesView::FormatCost(double cost) const {
    return CurrencyView::FormatCurrencyWithTint(*_improveGeneratorsModule->PurchaseCurrency(), cost);
}

void ImprovesView::WarnNotEnoughCurrency(double missing) const {
    GameAudioController::Instance()->PlayWarningSound();
    _generatorsView->OnNotEnoughCurrency.Raise(missing);
}

GeneratorsView& ImprovesView::GetGeneratorsView() const {
    return *_generatorsView;
}

AdView& ImprovesView::GetAdView() const {
    return *_adView;
}

void ImprovesView::Start() {
    WhenModulesLoaded(this, [this] {
        PurchaseCurrencyView().OnCurrencyChange.Subscribe(this, &ImprovesView::SetImproveAllValues);
        // A price far below the balance does not move the counter.
        _improveGeneratorsModule->Controller().OnImprovementApplied.Subscribe(this, &ImprovesView::SetImproveAllValues);
    });
}

void ImprovesView::HideStart() {
    MenuPageOf::HideStart();
    // The maximum keeps the mark from falling: after 7, a closing at -1 or 4 leaves it at 7.
    _newImproveGlobalIndex = std::max(_newImproveGlobalIndex, _lastAffordableImproveGlobalIndex);
}

void ImprovesView::SetImproveAllValues() {
    if (!_enabled || !_improveGeneratorsModule->IsInitialized())
        return;
    const Improvements& window = _improveGeneratorsModule->Controller().CurrentImprovements();
    if (window.empty())
        return;

    const CurrencyView& counter = PurchaseCurrencyView();
    double cost = window.front()->PurchaseCost();
    SetCanPurchase(counter.CanSpend(cost));
    int lastAffordable = -1;
    if (_canPurchase) {
        lastAffordable = window.front()->GlobalIndex();
        // With 100 to spend and costs 10, 60, 50, 20, the total grows to 70, and 120 would be too
        // much, so the run ends there. The 20 is then left out of the total, though it still
        // becomes the last affordable. A cost of 200 in between is passed over without ending the
        // run.
        bool isRunOpen = true;
        for (const auto& improvement : std::span(window).subspan(1)) {
            if (!counter.CanSpend(improvement->PurchaseCost()))
                continue;
            lastAffordable = improvement->GlobalIndex();
            isRunOpen = isRunOpen && counter.CanSpend(cost + improvement->PurchaseCost());
            if (isRunOpen)
                cost += improvement->PurchaseCost();
        }
    }
    Change(_lastAffordableImproveGlobalIndex, lastAffordable, OnLastAffordableImproveChange);
    Change(_purchaseAllImprovesCost, cost, OnPurchaseAllImprovesCostChange);
}

}
