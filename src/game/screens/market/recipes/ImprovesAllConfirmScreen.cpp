/*
 * Lists the recipes that the current budget covers and starts the joint purchase once the player
 * agrees. SetupAndShow stores the recipe screen and fills the list. Confirm goes through an
 * interstitial, then hides the popup, and the purchase hangs on the OnHide event. Closing without
 * confirming buys nothing, because that subscription is made only in Confirm.
 */
#include "game/screens/market/recipes/ImprovesAllConfirmScreen.h"

#include "framework/production/improvements/GeneralImprovementsModule.h"
#include "game/screens/market/recipes/ImprovePanel.h"
#include "game/screens/market/recipes/ImprovesView.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/videos/AdView.h"
#include "kit/screens/ScreenTransition.h"

namespace com::Ostavel::Mirefold {

void ImprovesAllConfirmScreen::Describe(Type<ImprovesAllConfirmScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("transition", &ImprovesAllConfirmScreen::_transition)
        .Field("rowsContainer", &ImprovesAllConfirmScreen::_rowsContainer)
        .Field("improvePanelPrefab", &ImprovesAllConfirmScreen::_improvePanelPrefab)
        .Field("interstitialKey", &ImprovesAllConfirmScreen::_interstitialKey)
        .Action("Confirm", &ImprovesAllConfirmScreen::Confirm);
}

bool ImprovesAllConfirmScreen::SetupAndShow(ImprovesScreen& improvesScreen) {
    _improvesScreen = &improvesScreen;
    return Show();
}

bool ImprovesAllConfirmScreen::Show() {
    // A repeated call while visible returns false, so the rows are not added twice.
    if (std::exchange(_isVisible, true))
        return false;
    _transition->ShowEffect();
    const ImprovesView& view = _improvesScreen->Context();
    const double budget = view.PurchaseCurrencyView().CurrencyValue();
    for (const auto& improvement : view.ImproveGeneratorsModule().Controller().GetAllAffordableImprovements(budget))
        _improvePanelPrefab.Instantiate<ImprovePanel>(_rowsContainer).Setup(*_improvesScreen, improvement);
    OnShow.Raise();
    return true;
}

void ImprovesAllConfirmScreen::Hide() {
    if (!std::exchange(_isVisible, false))
        return;
    _transition->HideEffect([this] {
        // OnHide is raised before the popup is destroyed, since the purchase is started by this
        // event.
        OnHide.Raise();
        GetNode().Destroy();
    });
}

void ImprovesAllConfirmScreen::Confirm() {
    // The visibility test comes first, so a press on a hidden popup does not use up the single
    // confirmation.
    if (!_isVisible || std::exchange(_isConfirmed, true))
        return;
    const auto buyOnceHidden = [this] {
        OnHide.SubscribeOnce(_improvesScreen.Get(), &ImprovesScreen::ImproveAll);
        Hide();
    };
    // The callback is tied to this popup's life, because the popup can be gone by the time the ad
    // call answers.
    _improvesScreen->Context().GetAdView().TryShowInterstitialAd(_interstitialKey, WhileAlive(this, buyOnceHidden));
}

}
