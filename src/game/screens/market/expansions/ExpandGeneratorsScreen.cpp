/*
 * Lists the shops, opens one shop's steps over that list, and claims the due expansions one by one
 * or all at once. OnSetup builds a button for each building, and OnShowStart redraws them whenever
 * the screen is shown. _activeBuilding says whether a shop is open, and its rows last from
 * ShowBuildingExpansions to HideBuildingExpansions. Claiming everything takes two steps:
 * ShowBuildingGetAll shows what is due in a summary, and GetAll pays when that summary reports a
 * claim.
 */
#include "game/screens/market/expansions/ExpandGeneratorsScreen.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/expansions/GeneratorsExpansionsModule.h"
#include "game/screens/market/expansions/ExpandGeneratorButton.h"
#include "game/screens/market/expansions/ExpandGeneratorPanel.h"
#include "game/screens/market/get_all/GetAllSummary.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/EconomyView.h"
#include "game/shell/videos/AdView.h"
#include "kit/screens/ScreenTransition.h"

namespace com::Ostavel::Mirefold {

void ExpandGeneratorsScreen::Describe(Type<ExpandGeneratorsScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("buldingsContainer", &ExpandGeneratorsScreen::_buldingsContainer)
        .Field("expansionBuildingButtonPrefab", &ExpandGeneratorsScreen::_expansionBuildingButtonPrefab)
        .Field("closeButton", &ExpandGeneratorsScreen::_closeButton)
        .Field("getAllButton", &ExpandGeneratorsScreen::_getAllButton)
        .Field("buildingExpansionsPanel", &ExpandGeneratorsScreen::_buildingExpansionsPanel)
        .Field("buildingNameText", &ExpandGeneratorsScreen::_buildingNameText)
        .Field("buildingIconImage", &ExpandGeneratorsScreen::_buildingIconImage)
        .Field("expansionsPanelsContainer", &ExpandGeneratorsScreen::_expansionsPanelsContainer)
        .Field("expansionPanelPrefab", &ExpandGeneratorsScreen::_expansionPanelPrefab)
        .Field("getAllSummary", &ExpandGeneratorsScreen::_getAllSummary)
        .Action("HideBuildingExpansions", &ExpandGeneratorsScreen::HideBuildingExpansions)
        .Action("ShowBuildingGetAll", &ExpandGeneratorsScreen::ShowBuildingGetAll);
}

void ExpandGeneratorsScreen::ShowBuildingExpansions(GeneratorExpansionsController& building) {
    // One shop at a time: a second call would add its rows to those already there.
    if (_activeBuilding)
        return;
    GameAudioController::Instance()->PlayGenericButtonSound();
    _activeBuilding = &building;
    _buildingNameText->SetText(building.GetGenerator().Model().Name());
    _buildingIconImage->SetSprite(building.GetGenerator().Model().Icon());
    for (const Expansion& expansion : building.Expansions()) {
        auto& panel = _expansionPanelPrefab.Instantiate<ExpandGeneratorPanel>(_expansionsPanelsContainer);
        panel.Initialize(*this, building, expansion);
        // Kept in the order of the expansions, so that a reward index finds its row directly.
        _expansionsPanels.emplace_back(&panel);
    }
    _buildingExpansionsPanel->SetActive(true);
    _closeButton->SetActive(false);
    _getAllButton->SetActive(false);
}

void ExpandGeneratorsScreen::HideBuildingExpansions() {
    // Clears the open shop and tests it in one go, so a call with no shop open, as can come from
    // OnHideStart, ends here without a sound.
    if (!std::exchange(_activeBuilding, nullptr))
        return;
    GameAudioController::Instance()->PlayCloseButtonSound();
    _expansionsPanels.clear();
    _buildingExpansionsPanel->SetActive(false);
    _expansionsPanelsContainer->DestroyChildren();
    ScreenTransition::PopIn(_closeButton);
    ShowGetAllButtonIfDue();
}

void ExpandGeneratorsScreen::NextExpansionReward() {
    // After the claim of the last step the index is past the rows, for instance 5 with five rows,
    // and nothing is left to open.
    if (_activeBuilding && _activeBuilding->CurrentRewardIndex() < std::ssize(_expansionsPanels))
        _expansionsPanels[_activeBuilding->CurrentRewardIndex()]->ActivateReward();
}

void ExpandGeneratorsScreen::SetButtonExpansionValues(int index) {
    // Buttons are stored in the order of the controllers, which has to match the generators'
    // indexes; an index outside the list throws.
    _expansionBuildingButtons.at(index)->SetStepValues();
}

void ExpandGeneratorsScreen::ShowBuildingGetAll() {
    const GeneratorsExpansionsModule& expansions = Context().ExpandGeneratorsModule();
    double total = 0;
    for (const auto& building : expansions.Controllers()) {
        // Both ends count: with reward index 2 and expansion index 4, steps 2, 3 and 4 are added.
        // When the expansion index is the lower one, the building adds nothing.
        for (int step = building->CurrentRewardIndex(); step <= building->CurrentExpansionIndex(); ++step)
            total += building->Expansions()[step].CurrencyReward();
    }
    _getAllSummary->Show({{expansions.RewardCurrency()->Model().GetSprite(), total}}, Context().GetAdView());
}

void ExpandGeneratorsScreen::OnSetup() {
    for (const auto& building : Context().ExpandGeneratorsModule().Controllers()) {
        auto& button = _expansionBuildingButtonPrefab.Instantiate<ExpandGeneratorButton>(_buldingsContainer);
        button.Initialize(*this, *building);
        _expansionBuildingButtons.emplace_back(&button);
    }
    _getAllSummary->OnClaim.Subscribe(this, &ExpandGeneratorsScreen::GetAll);
    _getAllSummary->OnHide.Subscribe(this, &ExpandGeneratorsScreen::ShowGetAllButtonIfDue);
}

void ExpandGeneratorsScreen::OnShowStart() {
    for (const auto& button : _expansionBuildingButtons)
        button->SetStepValues();
    ShowGetAllButtonIfDue();
}

void ExpandGeneratorsScreen::OnHideStart() {
    HideBuildingExpansions();
    _getAllSummary->Hide();
}

void ExpandGeneratorsScreen::GetAll(Vector2 pressedAt) {
    GameAudioController::Instance()->PlayClaimButtonSound();
    // Every claim of it as one change.
    SaveTransaction claims;
    double total = 0;
    for (const auto& building : Context().ExpandGeneratorsModule().Controllers()) {
        // CanClaimReward is asked again after each claim, since one shop may have several steps
        // due. The count limits the loop to the length of the list even if the answer stays true.
        for (size_t claims = 0; building->CanClaimReward() && claims < building->Expansions().size(); ++claims)
            total += building->ClaimReward();
        SetButtonExpansionValues(building->GetGenerator().Index());
    }
    // One burst for the sum of what ClaimReward paid, not for the total that the summary showed.
    Context().GetEconomyView().HardCurrencyExplossion(total, pressedAt);
}

void ExpandGeneratorsScreen::ShowGetAllButtonIfDue() {
    _getAllButton->SetActive(GeneratorExpansionsController::CanClaimSomeReward());
}

void ExpandGeneratorsView::Describe(Type<ExpandGeneratorsView>& type) {
    type.Extends<ScreenView>()
        .Field("expandGeneratorsModule", &ExpandGeneratorsView::_expandGeneratorsModule)
        .FromScene("economyView", &ExpandGeneratorsView::_economyView)
        .FromScene("adView", &ExpandGeneratorsView::_adView);
}

ExpandGeneratorsScreen& ExpandGeneratorsView::Show(GeneratorExpansionsController* building) {
    // Read before Show, which brings the screen up. If it was up already, the building is ignored
    // and whatever is open stays.
    const bool wasVisible = IsVisible();
    ExpandGeneratorsScreen& screen = ViewOf::Show();
    if (building && !wasVisible)
        screen.ShowBuildingExpansions(*building);
    return screen;
}

EconomyView& ExpandGeneratorsView::GetEconomyView() const {
    return *_economyView;
}

AdView& ExpandGeneratorsView::GetAdView() const {
    return *_adView;
}

}
