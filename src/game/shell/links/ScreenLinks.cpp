/*
 * Opens one screen for each kind of link and tells content which fields and actions the links
 * have. A press arrives through the named action, which calls Show on a view found in the scene.
 * Two of the links also raise a static OnInteract first. GlobalInfoLink does more: when revealed,
 * it counts owned cards and colours its icon by that count.
 */
#include "game/shell/links/ScreenLinks.h"

#include "engine/ui/Image.h"
#include "game/screens/daily/DailyMissionsScreen.h"
#include "game/screens/market/expansions/ExpandGeneratorsScreen.h"
#include "game/screens/market/information/GlobalInfoScreen.h"
#include "game/screens/market/objectives/ObjectivesScreen.h"
#include "game/screens/spin_wheel/SpinWheelScreen.h"
#include "game/state/cards/CardsModule.h"

namespace com::Ostavel::Mirefold {

void DailyMissionsSidePanelLink::Describe(Type<DailyMissionsSidePanelLink>& type) {
    type.Extends<SidePanelLink>()
        .FromScene("dailyMissionsView", &DailyMissionsSidePanelLink::_dailyMissionsView)
        .Action("ShowDailyMissions", &DailyMissionsSidePanelLink::ShowDailyMissions);
}

void DailyMissionsSidePanelLink::ShowDailyMissions() {
    _dailyMissionsView->Show();
}

void SpinWheelSidePanelLink::Describe(Type<SpinWheelSidePanelLink>& type) {
    type.Extends<SidePanelLink>()
        .FromScene("spinWheelView", &SpinWheelSidePanelLink::_spinWheelView)
        .Action("ShowSpinWheel", &SpinWheelSidePanelLink::ShowSpinWheel);
}

// OnInteract is raised before the view is asked to show, so it marks the press and not the opened
// screen.
void SpinWheelSidePanelLink::ShowSpinWheel() {
    OnInteract.Raise();
    _spinWheelView->Show();
}

void ExpandGeneratorsSidePanelLink::Describe(Type<ExpandGeneratorsSidePanelLink>& type) {
    type.Extends<SidePanelLink>()
        .FromScene("expandGeneratorsView", &ExpandGeneratorsSidePanelLink::_expandGeneratorsView)
        .Action("ShowExpandGenerators", &ExpandGeneratorsSidePanelLink::ShowExpandGenerators);
}

void ExpandGeneratorsSidePanelLink::ShowExpandGenerators() {
    _expandGeneratorsView->Show();
}

void ObjectivesSidePanelLink::Describe(Type<ObjectivesSidePanelLink>& type) {
    type.Extends<SidePanelLink>()
        .FromScene("objectivesView", &ObjectivesSidePanelLink::_objectivesView)
        .Action("ShowObjectives", &ObjectivesSidePanelLink::ShowObjectives);
}

void ObjectivesSidePanelLink::ShowObjectives() {
    _objectivesView->Show();
}

void GlobalInfoLink::Describe(Type<GlobalInfoLink>& type) {
    type.Extends<SidePanelLink>()
        .Field("cardsModule", &GlobalInfoLink::_cardsModule)
        .FromScene("globalInfoView", &GlobalInfoLink::_globalInfoView)
        .Field("cardsIcon", &GlobalInfoLink::_cardsIcon)
        .Action("ShowGlobalInfo", &GlobalInfoLink::ShowGlobalInfo);
}

void GlobalInfoLink::ShowGlobalInfo() {
    OnInteract.Raise();
    _globalInfoView->Show();
}

// Replaces the base version, so it has to call ShowPanel itself. It must run once only, since a
// second run would add the owned cards to the count again.
void GlobalInfoLink::Reveal() {
    ShowPanel(true);
    for (const auto& [rarity, models] : _cardsModule->Manager().GetUnlockedCardsWithTargetAll()) {
        for (const CardModel* model : models) {
            Card& card = *model->Controller();
            if (card.IsOwned()) {
                ++_countActiveCards;
                continue;
            }
            // A card not yet owned is counted at its first level change. Subscribing once keeps
            // later levels from counting it again: with 2 owned cards and 3 others, the count
            // starts at 2 and can reach 5, however often the cards level up.
            card.OnLevelChange.SubscribeOnce(this, [this] {
                ++_countActiveCards;
                SetCardsState();
            });
        }
    }
    // Needed even when no card was counted, as otherwise the icon would keep its scene colour
    // until a card's level changed.
    SetCardsState();
}

// The count only ever grows, so once the icon has turned white it stays white.
void GlobalInfoLink::SetCardsState() {
    _cardsIcon->SetColor(_countActiveCards > 0 ? Color::White() : Color::Gray());
}

}
