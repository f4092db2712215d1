#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "framework/core/rules/ICondition.h"
#include "framework/production/expansions/GeneratorsExpansionsModule.h"
#include "framework/production/improvements/GeneralImprovementsModule.h"
#include "framework/production/locations/PrestigeLocationsModule.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Slider;
class Sprite;
class Text;
class VerticalDraggableCamera;
}

namespace com::Ostavel::Mirefold {

class BubbleManager;
class CardsModule;
class EconomyView;
class ExpandGeneratorsCharactersManager;
class GeneratorPanel;

/// The tower: the location's entrance and one floor for each shop below it. It builds itself when the scene has
/// loaded, and holds what all floors share.
class GeneratorsView : public Behaviour {
public:
    static void Describe(Type<GeneratorsView>& type);

    // Building.
    bool IsInitialized() const { return _isInitialized; }
    /// Also when no tower was built, as before a first prestige that has no progress.
    Event<> OnInitialize;
    /// By generator index.
    const std::vector<Handle<GeneratorPanel>>& GeneratorsPanels() const { return _generatorsPanels; }
    Node& Entrance() const { return *_entrance; }

    // The camera.
    VerticalDraggableCamera& GetDraggableCamera() const;
    float CameraStartPosition() const { return _cameraStartPosition; }
    void PanCamera();

    // The features on show.
    GeneratorsModule& GetGeneratorsModule() const { return _expandGeneratorsModule->Generators(); }
    GeneratorsExpansionsModule& ExpandGeneratorsModule() const { return *_expandGeneratorsModule; }
    GeneralImprovementsModule& ImproveGeneratorsModule() const { return *_improveGeneratorsModule; }
    PrestigeLocationsModule& GetPrestigeLocationsModule() const { return *_prestigeLocationsModule; }
    CardsModule& GetCardsModule() const { return *_cardsModule; }
    const Location& CurrentLocation() const { return *_prestigeLocationsModule->Manager().CurrentLocation(); }

    // Money.
    EconomyView& GetEconomyView() const;
    CurrencyView& PurchaseCurrencyView() const { return *CurrencyView::Of(*GetGeneratorsModule().PurchaseCurrency()); }
    /// Buys the generator's next levels. When the counter does not cover them it warns instead, and gives false.
    bool TryUpgrade(Generator& generator);
    /// A purchase was refused for want of this much.
    Event<double> OnNotEnoughCurrency;

    // The shops' information screen.
    bool CanShowInfo() const { return _canShowInfo; }
    void SetCanShowInfo(bool canShow);
    Event<> OnCanShowInfoChange;
    /// A floor's information button was pressed.
    Event<Generator&> OnShowInfo;

    // What the floors share.
    ExpandGeneratorsCharactersManager& CharactersManager() const;
    const std::string& ScreenPathPrefix() const { return _screenPathPrefix; }
    Node& PopupTransform() const { return *_popupTransform; }
    Color TimeToCollectColor() const { return _timeToCollectColor; }
    Color CollectColor() const { return _collectColor; }
    Sprite* AllGeneratorsIcon() const { return _allGeneratorsIcon; }

private:
    void Start() override;
    void OnDestroy() override;

    void Init();
    void BuildEntrance();
    /// Gives the height of the last floor's lower edge.
    float BuildFloors();
    void InitCamera(float bottom);
    void WatchInfoCondition();
    void AllowInfo();
    /// Shows how many shops have reached the next milestone that all must reach.
    void SetGlobalBoost();

    GeneratorsExpansionsModule* _expandGeneratorsModule = nullptr;
    GeneralImprovementsModule* _improveGeneratorsModule = nullptr;
    PrestigeLocationsModule* _prestigeLocationsModule = nullptr;
    CardsModule* _cardsModule = nullptr;
    Handle<EconomyView> _economyView;
    Handle<ExpandGeneratorsCharactersManager> _charactersManager;
    BubbleManager* _bubbleManager = nullptr;
    std::string _screenPathPrefix;

    float _entranceHeight = 1.4f;
    float _generatorHeight = 1;
    float _scrollingBuildingSpacing = 0.15f;
    float _scrollingBottomPadding = 0.5f;
    float _cameraStartPosition = -1.7f;
    Handle<VerticalDraggableCamera> _draggableCamera;

    Handle<Node> _entrance;
    Prefab _generatorPanelPrefab;
    /// Hangs below the last floor.
    Handle<Node> _bedrock;
    Handle<Slider> _globalBoostSlider;
    Handle<Text> _globalBoostInfoText;
    Sprite* _allGeneratorsIcon = nullptr;
    Handle<Node> _popupTransform;
    Color _timeToCollectColor;
    Color _collectColor;
    std::shared_ptr<ICondition> _showGeneratorInfoCondition;

    std::vector<Handle<GeneratorPanel>> _generatorsPanels;
    std::shared_ptr<IConditionController> _showGeneratorInfoConditionController;
    bool _isInitialized = false;
    bool _canShowInfo = false;
};

}
