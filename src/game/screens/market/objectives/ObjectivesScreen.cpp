/*
 * Shows one tab for each chain of goals and claims the due rewards of all chains in one go.
 * OnSetup builds the tabs, and selecting one hands its chain to the single shared panel. The
 * get-all button opens a summary that only adds up the rewards; the claiming happens in GetAll,
 * when the summary raises its claim event. When the summary reports the end of the claim, the
 * current tab is selected again so that its rows are redrawn.
 */
#include "game/screens/market/objectives/ObjectivesScreen.h"

#include "framework/core/persistence/SaveTransaction.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/market/get_all/GetAllSummary.h"
#include "game/screens/market/objectives/GeneratorObjectivesButton.h"
#include "game/screens/market/objectives/GeneratorObjectivesPanel.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/EconomyView.h"
#include "game/shell/videos/AdView.h"
#include "game/state/objectives/ObjectivesModule.h"

namespace com::Ostavel::Mirefold {

void ObjectivesScreen::Describe(Type<ObjectivesScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("generatorObjectivesPanel", &ObjectivesScreen::_generatorObjectivesPanel)
        .Field("generatorObjectivesButtonsContainer", &ObjectivesScreen::_generatorObjectivesButtonsContainer)
        .Field("generatorObjectivesButtonPrefab", &ObjectivesScreen::_generatorObjectivesButtonPrefab)
        .Field("getAllButton", &ObjectivesScreen::_getAllButton)
        .Field("getAllSummary", &ObjectivesScreen::_getAllSummary)
        .Action("ShowGetAll", &ObjectivesScreen::ShowGetAll);
}

// The index must belong to an existing tab, since at() throws otherwise. Selecting the current tab
// again is allowed: it is deselected, selected and set up afresh.
void ObjectivesScreen::SelectTab(int tabIndex) {
    GameAudioController::Instance()->PlayTabButtonSound();
    _tabButtons.at(std::exchange(_tabIndex, tabIndex))->Deselect();
    _tabButtons.at(tabIndex)->Select();
    _generatorObjectivesPanel->Setup(*this, _tabButtons[tabIndex]->Chain());
}

void ObjectivesScreen::ShowGetAll() {
    Sprite* const currencyIcon = Context().GetObjectivesModule().RewardCurrency().Model().GetSprite();
    // The currency entry is made first, so it leads the list even when its total stays 0.
    GetAllSummary::Totals totals{{currencyIcon, 0}};
    // Rewards are grouped by icon pointer. Claims of 50 and 30 currency and one pack give two
    // entries, 80 and 1. The search is repeated on each call because emplace_back may move the
    // entries.
    const auto add = [&](Sprite* icon, double amount) {
        const auto known = std::ranges::find(totals, icon, &GetAllSummary::Totals::value_type::first);
        (known != totals.end() ? *known : totals.emplace_back(icon, 0)).second += amount;
    };
    for (const auto& tab : _tabButtons) {
        const GeneratorObjectivesController& chain = tab->Chain();
        // Both ends count: a reward index of 2 and an objective index of 4 add goals 2, 3 and 4,
        // while a reward index above the objective index adds nothing.
        for (int index = chain.CurrentRewardIndex(); index <= chain.CurrentObjectiveIndex(); ++index) {
            const Objective& goal = chain.Model().Objectives()[index];
            goal.CardsPackReward() ? add(goal.CardsPackReward()->Icon(), 1) : add(currencyIcon, goal.CurrencyReward());
        }
    }
    _getAllSummary->Show(totals, Context().GetAdView());
}

void ObjectivesScreen::OnSetup() {
    for (const auto& chain : Context().GetObjectivesModule().Controller().GetGeneratorObjectives()) {
        auto& tab = _generatorObjectivesButtonPrefab.Instantiate<GeneratorObjectivesButton>(
            _generatorObjectivesButtonsContainer);
        // The size before the append is the new tab's own index, so the number a tab is given
        // matches its place in _tabButtons.
        tab.Initialize(*this, *chain, static_cast<int>(_tabButtons.size()));
        _tabButtons.emplace_back(&tab);
    }
    // The event belongs to the class and not to one chain, so a single subscription is enough for
    // all tabs.
    GeneratorObjectivesController::OnCanClaimSomeRewardChange.Subscribe(this, &ObjectivesScreen::ShowGetAllButtonIfDue);
    _getAllSummary->OnClaim.Subscribe(this, &ObjectivesScreen::GetAll);
    // A row turns to claimed only through its own ClaimReward or a new Setup, so the open tab is
    // set up again after a joint claim.
    _getAllSummary->OnClaimEnd.Subscribe(this, [this] { SelectTab(_tabIndex); });
}

void ObjectivesScreen::OnShowStart() {
    SelectTab(0);
    ShowGetAllButtonIfDue();
}

void ObjectivesScreen::OnHideStart() {
    _getAllSummary->Hide();
}

void ObjectivesScreen::GetAll(Vector2 pressedAt) {
    // Every claim of it as one change.
    SaveTransaction claims;
    double total = 0;
    std::vector<OpenedPack> packs;
    for (const auto& tab : _tabButtons) {
        // The condition is checked again after each claim, so a chain with several due rewards is
        // emptied before the next tab's turn.
        for (GeneratorObjectivesController& chain = tab->Chain(); chain.CanClaimReward();) {
            if (const Objective& goal = *chain.CurrentObjectiveReward(); goal.CardsPackReward()) {
                // The pack is added empty and filled in place by the claim.
                chain.ClaimReward(packs.emplace_back());
            } else {
                // The amount is read before the claim, while this goal is still the chain's
                // current reward.
                total += goal.CurrencyReward();
                chain.ClaimReward();
            }
        }
    }
    Context().GetEconomyView().HardCurrencyExplossion(total, pressedAt);
    // All packs go to the pack view in one call, after the last claim, and it is not opened when
    // there are none.
    if (!packs.empty())
        Context().GetOpenCardsPacksView().Show(std::move(packs));
}

void ObjectivesScreen::ShowGetAllButtonIfDue() {
    _getAllButton->SetActive(GeneratorObjectivesController::CanClaimSomeReward());
}

void ObjectivesView::Describe(Type<ObjectivesView>& type) {
    type.Extends<ScreenView>()
        .Field("objectivesModule", &ObjectivesView::_objectivesModule)
        .FromScene("openCardsPacksView", &ObjectivesView::_openCardsPacksView)
        .FromScene("generatorsView", &ObjectivesView::_generatorsView)
        .FromScene("economyView", &ObjectivesView::_economyView)
        .FromScene("adView", &ObjectivesView::_adView);
}

OpenCardsPacksView& ObjectivesView::GetOpenCardsPacksView() const {
    return *_openCardsPacksView;
}

GeneratorsView& ObjectivesView::GetGeneratorsView() const {
    return *_generatorsView;
}

EconomyView& ObjectivesView::GetEconomyView() const {
    return *_economyView;
}

AdView& ObjectivesView::GetAdView() const {
    return *_adView;
}

}
