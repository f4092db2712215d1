/*
 * Shows one chain of objectives: a heading, its current state and a row for each goal. The panel
 * is reused from chain to chain, so Setup moves its subscription to the new chain and recycles the
 * rows. Between those calls, a change of the current reward makes the panel rewrite its state
 * text.
 */
#include "game/screens/market/objectives/GeneratorObjectivesPanel.h"

#include "engine/text/Text.h"
#include "engine/ui/ScrollView.h"
#include "game/screens/market/objectives/ObjectivePanel.h"
#include "game/state/objectives/GeneratorObjectivesController.h"

namespace com::Ostavel::Mirefold {

void GeneratorObjectivesPanel::Describe(Type<GeneratorObjectivesPanel>& type) {
    type.Extends<Behaviour>()
        .Field("infoText", &GeneratorObjectivesPanel::_infoText)
        .Field("stateText", &GeneratorObjectivesPanel::_stateText)
        .Field("objectivesScrollRect", &GeneratorObjectivesPanel::_objectivesScrollRect)
        .Field("objectivePanelPrefab", &GeneratorObjectivesPanel::_objectivePanelPrefab);
}

void GeneratorObjectivesPanel::Setup(ObjectivesScreen& screen, GeneratorObjectivesController& chain) {
    // The first call finds no previous chain. Later calls leave the old chain before joining the
    // new one, so the same chain set twice still has one subscription here.
    if (const auto previous = std::exchange(_generatorObjectives, &chain))
        previous->OnCurrentRewardChange.UnsubscribeAll(this);
    chain.OnCurrentRewardChange.Subscribe(this, &GeneratorObjectivesPanel::WriteState);

    const Generator* generator = chain.GetGenerator();
    _infoText->SetText(generator ? Localization::Translate("Objectives_GeneratorInfo", generator->Model().Name())
                                 : Localization::Translate("Objectives_AllGeneratorsInfo"));
    WriteState();

    const std::vector<Objective>& goals = chain.Model().Objectives();
    // Rows are added when short and never destroyed. After a chain of 5 goals, one of 3 fills rows
    // 0 to 2 and hides rows 3 and 4.
    while (_objectivePanels.size() < goals.size())
        _objectivePanels.emplace_back(
            &_objectivePanelPrefab.Instantiate<ObjectivePanel>(_objectivesScrollRect->Content()));
    for (size_t row = 0; row < _objectivePanels.size(); ++row) {
        _objectivePanels[row]->SetActive(row < goals.size());
        if (row < goals.size())
            _objectivePanels[row]->Setup(screen, goals[row], chain);
    }
    // The reused list would otherwise keep the scroll position of the previous chain.
    _objectivesScrollRect->ScrollToTop();
}

void GeneratorObjectivesPanel::WriteState() {
    const GeneratorObjectivesController& chain = *_generatorObjectives;
    // Tested first, because past the last reward there is no current objective to describe. With a
    // count of 3, indexes 0 to 2 are in progress and 3 is completed.
    if (chain.CurrentRewardIndex() >= chain.Model().Count())
        _stateText->SetTerm("Completed");
    else if (chain.GetGenerator())
        _stateText->SetText(
            Localization::Translate("Objectives_GeneratorState", chain.CurrentValue(), chain.ObjectiveValue()));
    else
        _stateText->SetText(Localization::Translate("Objectives_AllGeneratorsState", chain.CurrentValue(),
                                                    chain.ObjectiveValue(),
                                                    chain.CurrentObjectiveReward()->RequiredGeneratorLevel()));
}

}
