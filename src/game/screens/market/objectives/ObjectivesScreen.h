/*
 * Declares the tabbed goal screen and the view through which it reaches the objectives module and
 * the scene's other views. The screen holds the tabs and the selected index, while the view holds
 * only references and hands them out. Its getters dereference without a check, so the fields named
 * in Describe must be set before the screen uses them.
 */
#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel::Mirefold {

class AdView;
class EconomyView;
class GeneratorObjectivesButton;
class GeneratorObjectivesController;
class GeneratorObjectivesPanel;
class GeneratorsView;
class GetAllSummary;
class ObjectivesModule;
class ObjectivesView;
class OpenCardsPacksView;

/// The chains of level goals, one to a tab, and the claiming of their rewards.
class ObjectivesScreen : public ScreenOf<ObjectivesView> {
public:
    static void Describe(Type<ObjectivesScreen>& type);

    void SelectTab(int tabIndex);
    void ShowGetAll();

private:
    void OnSetup() override;
    void OnShowStart() override;
    void OnHideStart() override;

    // Receives the press position from the summary, so that the currency effect can start there.
    void GetAll(Vector2 pressedAt);
    void ShowGetAllButtonIfDue();

    Handle<GeneratorObjectivesPanel> _generatorObjectivesPanel;
    Handle<Node> _generatorObjectivesButtonsContainer;
    Prefab _generatorObjectivesButtonPrefab;
    Handle<Node> _getAllButton;
    Handle<GetAllSummary> _getAllSummary;

    /// One for each chain.
    std::vector<Handle<GeneratorObjectivesButton>> _tabButtons;
    // Indexes _tabButtons. It is kept so that the next selection knows which tab to deselect.
    int _tabIndex = 0;
};

class ObjectivesView : public ViewOf<ObjectivesScreen> {
public:
    ObjectivesView() : ViewOf({.identifier = EScreen::Objectives, .onHideComesLast = true}) {}
    static void Describe(Type<ObjectivesView>& type);

    ObjectivesModule& GetObjectivesModule() const { return *_objectivesModule; }
    OpenCardsPacksView& GetOpenCardsPacksView() const;
    GeneratorsView& GetGeneratorsView() const;
    EconomyView& GetEconomyView() const;
    AdView& GetAdView() const;

private:
    ObjectivesModule* _objectivesModule = nullptr;
    Handle<OpenCardsPacksView> _openCardsPacksView;
    Handle<GeneratorsView> _generatorsView;
    Handle<EconomyView> _economyView;
    Handle<AdView> _adView;
};

}
