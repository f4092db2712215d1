/*
 * Greets the player at the start of a franchise, with other words when no prestige has been made
 * yet. The view decides whether and when: Start waits for the modules and then for an empty view
 * stack, and IsDue has the last say. The screen then fills in the texts, slides the title in, and
 * lets itself be closed once its panel has arrived.
 */
#include "game/screens/prestige/PrestigeSuccessfullScreen.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerTrigger.h"
#include "framework/core/modules/When.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "game/screens/prestige/PrestigeTexts.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/state/player/GameStateModule.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float titleOffstage = 1440;

}

void PrestigeSuccessfullScreen::Describe(Type<PrestigeSuccessfullScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("closeTrigger", &PrestigeSuccessfullScreen::_closeTrigger)
        .Field("titlePanel", &PrestigeSuccessfullScreen::_titlePanel)
        .Field("titleText", &PrestigeSuccessfullScreen::_titleText)
        .Field("infoText", &PrestigeSuccessfullScreen::_infoText);
}

void PrestigeSuccessfullScreen::OnShowStart() {
    GameAudioController::Instance()->PlayWelcomeSound();
    _titleText->SetTerm(IsNewGame() ? "Prestige_Successfull_Welcome" : "Prestige_Successfull_Title");
    _infoText->SetTerm(IsNewGame() ? "Prestige_Successfull_FirstPrestige" : "Prestige_Successfull_Info");
    _infoText->SetParameter(
        "0", PrestigeTexts::Percent(Context().GetPrestigeModule().Controller().CurrentPrestigeMultiplier()));
    // The title enters from 1440 on one side and OnHideStart sends it out to -1440, so it crosses
    // the screen in a single direction.
    _titlePanel->SetAnchoredX(titleOffstage);
    Tweens::AnchorMoveX(_titlePanel, 0, 0.3f);
}

void PrestigeSuccessfullScreen::OnPanelArrive() {
    // Switched on here and not in OnShowStart, so that it is tied to the panel being in place.
    _closeTrigger->SetComponentEnabled(true);
}

void PrestigeSuccessfullScreen::OnHideStart() {
    GameAudioController::Instance()->PlayGenericButtonSound();
    // The step is registered on closing, not on showing, and only in a new game.
    if (IsNewGame())
        Context().GetGameStateModule().GetFtueStateController().RegisterFirstTimeFlowStep(
            EFirstTimeFlowStep::Welcome_Press);
    // A quick close may find the entry slide still running, and two tweens would then pull the
    // same coordinate in opposite directions.
    Tweens::Kill(_titlePanel);
    Tweens::AnchorMoveX(_titlePanel, -titleOffstage, 0.2f);
}

bool PrestigeSuccessfullScreen::IsNewGame() const {
    return Context().GetPrestigeModule().Controller().PrestigesCount() == 0;
}

void PrestigeSuccessfullView::Describe(Type<PrestigeSuccessfullView>& type) {
    type.Extends<ScreenView>()
        .Field("prestigeModule", &PrestigeSuccessfullView::_prestigeModule)
        .Field("gameStateModule", &PrestigeSuccessfullView::_gameStateModule);
}

void PrestigeSuccessfullView::Start() {
    WhenModulesLoaded(this, [this] {
        // The terms come first in a new game's steps. Having no delay puts this ahead of the tower's opening pan.
        ViewManager::WhenStackIsEmpty(this, {}, [this] {
            // Checked when the stack empties, not when the wait begins, so it judges the state at
            // that moment.
            if (IsDue())
                Show();
        });
    });
}

bool PrestigeSuccessfullView::IsDue() const {
    // With SkipsWelcome set, a count of 0 fails and a new game gets no greeting; otherwise 0
    // passes. One generator above level 0 means the franchise is under way, so a later start of
    // the scene does not greet again. An empty list of generators passes.
    return _prestigeModule->Controller().PrestigesCount() >= (SkipsWelcome ? 1 : 0) &&
           std::ranges::all_of(_prestigeModule->Generators().Controller().Generators(),
                               [](const auto& generator) { return generator->Level() == 0; });
}

}
