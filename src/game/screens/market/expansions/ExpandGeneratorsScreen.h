#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Image;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline GeneratorsExpansions {
class GeneratorExpansionsController;
class GeneratorsExpansionsModule;
}

namespace com::Ostavel::Mirefold {

class AdView;
class EconomyView;
class ExpandGeneratorButton;
class ExpandGeneratorPanel;
class ExpandGeneratorsView;
class GetAllSummary;

/// Lists the shops with their way to the next expansion, and pays the gems for the expansions that are built.
class ExpandGeneratorsScreen : public ScreenOf<ExpandGeneratorsView> {
public:
    static void Describe(Type<ExpandGeneratorsScreen>& type);

    // One shop's steps, which cover the list of shops.
    void ShowBuildingExpansions(GeneratorExpansionsController& building);
    void HideBuildingExpansions();
    /// Opens the row of the open shop's next reward.
    void NextExpansionReward();

    void SetButtonExpansionValues(int index);
    void ShowBuildingGetAll();

private:
    void OnSetup() override;
    void OnShowStart() override;
    void OnHideStart() override;

    void GetAll(Vector2 pressedAt);
    void ShowGetAllButtonIfDue();

    Handle<Node> _buldingsContainer;
    Prefab _expansionBuildingButtonPrefab;
    Handle<Node> _closeButton;
    Handle<Node> _getAllButton;
    Handle<Node> _buildingExpansionsPanel;
    Handle<Text> _buildingNameText;
    Handle<Image> _buildingIconImage;
    Handle<Node> _expansionsPanelsContainer;
    Prefab _expansionPanelPrefab;
    Handle<GetAllSummary> _getAllSummary;

    /// By generator index.
    std::vector<Handle<ExpandGeneratorButton>> _expansionBuildingButtons;
    Handle<GeneratorExpansionsController> _activeBuilding;
    std::vector<Handle<ExpandGeneratorPanel>> _expansionsPanels;
};

class ExpandGeneratorsView : public ViewOf<ExpandGeneratorsScreen> {
public:
    ExpandGeneratorsView() : ViewOf({.identifier = EScreen::Expansions}) {}
    static void Describe(Type<ExpandGeneratorsView>& type);

    /// Opens at a shop's steps when given one, unless it is open already.
    ExpandGeneratorsScreen& Show(GeneratorExpansionsController* building = nullptr);

    GeneratorsExpansionsModule& ExpandGeneratorsModule() const { return *_expandGeneratorsModule; }
    EconomyView& GetEconomyView() const;
    AdView& GetAdView() const;

private:
    void OnCreate() override { SetScreenTemplate(ScreenPathPrefix() + "ExpansionsScreen"); }

    GeneratorsExpansionsModule* _expandGeneratorsModule = nullptr;
    Handle<EconomyView> _economyView;
    Handle<AdView> _adView;
};

}
