/*
 * Ties a tab to one chain of objectives and to its index in the screen. Initialize draws the tab
 * and follows the chain's claimable state. A click just passes the index to the screen; the
 * selected look changes through Select and Deselect.
 */
#include "game/screens/market/objectives/GeneratorObjectivesButton.h"

#include "engine/ui/Image.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/screens/market/objectives/ObjectivesScreen.h"
#include "game/state/objectives/GeneratorObjectivesController.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {

void GeneratorObjectivesButton::Describe(Type<GeneratorObjectivesButton>& type) {
    type.Extends<Behaviour>()
        .Field("button", &GeneratorObjectivesButton::_button)
        .Field("buttonStroke", &GeneratorObjectivesButton::_buttonStroke)
        .Field("generatorIcon", &GeneratorObjectivesButton::_generatorIcon)
        .Field("notifyIcon", &GeneratorObjectivesButton::_notifyIcon)
        .Action("OnClick", &GeneratorObjectivesButton::OnClick);
}

// Call it once for a tab, as it subscribes to the chain without leaving an earlier one.
void GeneratorObjectivesButton::Initialize(ObjectivesScreen& screen, GeneratorObjectivesController& chain,
                                           int tabIndex) {
    _screen = &screen;
    _generatorObjectives = &chain;
    _tabIndex = tabIndex;
    // Null for the chain that covers all shops, which takes its icon from the tower.
    const Generator* generator = chain.GetGenerator();
    GetNode().SetName(generator ? generator->Model().Key() : "All");
    _generatorIcon->SetSprite(generator ? generator->Model().Icon()
                                        : screen.Context().GetGeneratorsView().AllGeneratorsIcon());
    // The event reports changes, so the present state has to be drawn here.
    ShowMark();
    chain.OnCanClaimRewardChange.Subscribe(this, &GeneratorObjectivesButton::ShowMark);
}

GeneratorObjectivesController& GeneratorObjectivesButton::Chain() const {
    return *_generatorObjectives;
}

void GeneratorObjectivesButton::OnClick() {
    _screen->SelectTab(_tabIndex);
}

void GeneratorObjectivesButton::SetSelected(bool selected) {
    // The selected tab is disabled, so it cannot be pressed again while it is open.
    _button->SetEnabled(!selected);
    _buttonStroke->SetActive(!selected);
}

void GeneratorObjectivesButton::ShowMark() {
    _notifyIcon->SetActive(_generatorObjectives->CanClaimReward());
}

}
