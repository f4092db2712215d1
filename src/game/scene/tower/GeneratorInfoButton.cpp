/*
 * Opens a shop's information screen from its floor and colours the cards icon by the number of
 * levelled cards that target the shop. Init counts the unlocked ones, their first level changes
 * add to the count, and the tower's permission switches the icon and the buttons on and off.
 */
#include "game/scene/tower/GeneratorInfoButton.h"

#include "engine/ui/Image.h"
#include "framework/core/log/Log.h"
#include "framework/production/generators/GeneratorModel.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/scene/tower/OpenedGeneratorPanel.h"
#include "game/state/cards/CardsModule.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {

void GeneratorInfoButton::Describe(Type<GeneratorInfoButton>& type) {
    type.Extends<Behaviour>()
        .Field("showInfoButton", &GeneratorInfoButton::_showInfoButton)
        .Field("bottomButton", &GeneratorInfoButton::_bottomButton)
        .Field("cardsIcon", &GeneratorInfoButton::_cardsIcon)
        .Action("ShowInfo", &GeneratorInfoButton::ShowInfo);
}

void GeneratorInfoButton::Init(OpenedGeneratorPanel& panel) {
    _openedGeneratorPanel = &panel;
    // The count comes first because applying the permission may already paint the icon from it.
    CountCards();
    ApplyPermission();
    panel.Context().OnCanShowInfoChange.Subscribe(this, &GeneratorInfoButton::ApplyPermission);
}

void GeneratorInfoButton::ShowInfo() {
    // The permission is asked again here, as the action can be called whatever state the button is
    // in.
    if (GeneratorsView& tower = _openedGeneratorPanel->Context(); tower.CanShowInfo())
        tower.OnShowInfo.Raise(_openedGeneratorPanel->GetGenerator());
}

Button& GeneratorInfoButton::ShowInfoButton() const {
    return *_showInfoButton;
}

void GeneratorInfoButton::CountCards() {
    const CardsManager& cards = _openedGeneratorPanel->Context().GetCardsModule().Manager();
    for (const auto& [rarity, models] :
         cards.GetUnlockedCardsWithTarget(_openedGeneratorPanel->GetGenerator().Index())) {
        for (const CardModel* model : models) {
            // A card at level 0 adds one later, at its first level change, and the single
            // subscription keeps further levels from counting it again.
            if (Card& card = *model->Controller(); card.Level() != 0)
                ++_countActiveCards;
            else
                card.OnLevelChange.SubscribeOnce(this, &GeneratorInfoButton::Card_OnFirstLevel);
        }
    }
}

void GeneratorInfoButton::Card_OnFirstLevel() {
    ++_countActiveCards;
    ShowCardsState();
}

void GeneratorInfoButton::ApplyPermission() {
    const bool isAllowed = _openedGeneratorPanel->Context().CanShowInfo();
    _cardsIcon->SetActive(isAllowed);
    _bottomButton->SetComponentEnabled(isAllowed);
    _showInfoButton->SetComponentEnabled(isAllowed);
    if (isAllowed)
        ShowCardsState();
}

void GeneratorInfoButton::ShowCardsState() {
    if (_countActiveCards >= _openedGeneratorPanel->GetGenerator().Model().CardsNeededForUltimateState())
        Log::Notice("SetCardsUltimateState");
    // One card with a level is enough for white; with none the icon is grey.
    _cardsIcon->SetColor(_countActiveCards > 0 ? Color::White() : Color::Gray());
}

}
