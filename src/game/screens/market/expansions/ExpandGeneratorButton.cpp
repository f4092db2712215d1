/*
 * Fills one shop's entry in the list of expansions and opens that shop's steps when pressed.
 * Initialize ties the entry to its screen and building and sets what stays the same, the icon and
 * the name; it has to run first, since the other methods use both without a check. SetStepValues
 * then redraws the changing part, as often as the screen asks.
 */
#include "game/screens/market/expansions/ExpandGeneratorButton.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/production/expansions/GeneratorExpansionsController.h"
#include "game/screens/market/expansions/ExpandGeneratorsScreen.h"

namespace com::Ostavel::Mirefold {

void ExpandGeneratorButton::Describe(Type<ExpandGeneratorButton>& type) {
    type.Extends<Behaviour>()
        .Field("buildingIconImage", &ExpandGeneratorButton::_buildingIconImage)
        .Field("buildingNameText", &ExpandGeneratorButton::_buildingNameText)
        .Field("currentStepText", &ExpandGeneratorButton::_currentStepText)
        .Field("nextStepProgress", &ExpandGeneratorButton::_nextStepProgress)
        .Field("notifyIcon", &ExpandGeneratorButton::_notifyIcon)
        .Action("ShowBuildingExpansions", &ExpandGeneratorButton::ShowBuildingExpansions);
}

void ExpandGeneratorButton::Initialize(ExpandGeneratorsScreen& screen, GeneratorExpansionsController& building) {
    _screen = &screen;
    _building = &building;
    const GeneratorModel& shop = building.GetGenerator().Model();
    GetNode().SetName(shop.Key());
    _buildingIconImage->SetSprite(shop.Icon());
    _buildingNameText->SetText(shop.Name());
}

void ExpandGeneratorButton::SetStepValues() {
    const int step = _building->CurrentRewardIndex();
    const std::vector<Expansion>& expansions = _building->Expansions();
    const int lastStep = static_cast<int>(expansions.size()) - 1;
    // After the last claim the index is one past the list: with five expansions, numbered 0 to 4,
    // step 5 still reads 4.
    _currentStepText->SetText(std::to_string(std::min(step, lastStep)));
    _notifyIcon->SetActive(_building->CanClaimReward());
    // This test comes first because the other two branches index the list with step.
    if (step > lastStep)
        _nextStepProgress->ShowAllClaimed();
    else if (_building->CanClaimReward())
        _nextStepProgress->ShowReached(expansions[step]);
    else
        _nextStepProgress->ShowWayTo(expansions[step], *_building);
}

void ExpandGeneratorButton::ShowBuildingExpansions() {
    _screen->ShowBuildingExpansions(*_building);
}

}
