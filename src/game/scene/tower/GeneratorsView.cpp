/*
 * Builds the tower from the generators and keeps what the floors have in common. When the modules
 * are loaded, Init places the entrance and stacks the floors downwards; the bedrock and the
 * camera's limits follow, as they need the lower edge that the floors give. Afterwards purchases
 * and the permission to show information go through here, and a level change of a shop recounts
 * the global boost.
 */
#include "game/scene/tower/GeneratorsView.h"

#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/core/modules/When.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "game/scene/bubbles/BubbleManager.h"
#include "game/scene/tower/GeneratorPanel.h"
#include "game/scene/walkers/WalkerCharactersSpawner.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/shell/currency/EconomyView.h"
#include "game/state/cards/CardsModule.h"
#include "kit/cameras/ParallaxManager.h"
#include "kit/cameras/VerticalDraggableCamera.h"
#include "kit/screens/ViewManager.h"

namespace com::Ostavel::Mirefold {

namespace {

constexpr float towerZ = -1;

}

void GeneratorsView::Describe(Type<GeneratorsView>& type) {
    type.Extends<Behaviour>()
        .Field("expandGeneratorsModule", &GeneratorsView::_expandGeneratorsModule)
        .Field("improveGeneratorsModule", &GeneratorsView::_improveGeneratorsModule)
        .Field("prestigeLocationsModule", &GeneratorsView::_prestigeLocationsModule)
        .Field("cardsModule", &GeneratorsView::_cardsModule)
        .FromScene("economyView", &GeneratorsView::_economyView)
        .Field("charactersManager", &GeneratorsView::_charactersManager)
        .Field("bubbleManager", &GeneratorsView::_bubbleManager)
        .Field("screenPathPrefix", &GeneratorsView::_screenPathPrefix)
        .Field("entranceHeight", &GeneratorsView::_entranceHeight)
        .Field("generatorHeight", &GeneratorsView::_generatorHeight)
        .Field("scrollingBuildingSpacing", &GeneratorsView::_scrollingBuildingSpacing)
        .Field("scrollingBottomPadding", &GeneratorsView::_scrollingBottomPadding)
        .Field("cameraStartPosition", &GeneratorsView::_cameraStartPosition)
        .FromScene("draggableCamera", &GeneratorsView::_draggableCamera)
        .Field("entrance", &GeneratorsView::_entrance)
        .Field("generatorPanelPrefab", &GeneratorsView::_generatorPanelPrefab)
        .Field("bedrock", &GeneratorsView::_bedrock)
        .Field("globalBoostSlider", &GeneratorsView::_globalBoostSlider)
        .Field("globalBoostInfoText", &GeneratorsView::_globalBoostInfoText)
        .Field("allGeneratorsIcon", &GeneratorsView::_allGeneratorsIcon)
        .Field("popupTransform", &GeneratorsView::_popupTransform)
        .Field("timeToCollectColor", &GeneratorsView::_timeToCollectColor)
        .Field("collectColor", &GeneratorsView::_collectColor)
        .Field("showGeneratorInfoCondition", &GeneratorsView::_showGeneratorInfoCondition);
}

VerticalDraggableCamera& GeneratorsView::GetDraggableCamera() const {
    return *_draggableCamera;
}

void GeneratorsView::PanCamera() {
    _draggableCamera->AutoMove(_cameraStartPosition, 1.5f);
}

EconomyView& GeneratorsView::GetEconomyView() const {
    return *_economyView;
}

bool GeneratorsView::TryUpgrade(Generator& generator) {
    CurrencyView& counter = PurchaseCurrencyView();
    // Read once before the upgrade, so that the sum tested is also the sum taken.
    const double cost = generator.UpgradeCost();
    if (!counter.CanSpend(cost)) {
        GameAudioController::Instance()->PlayWarningSound();
        OnNotEnoughCurrency.Raise(cost - counter.CurrencyValue());
        return false;
    }
    generator.Upgrade();
    counter.Substract(cost);
    return true;
}

void GeneratorsView::SetCanShowInfo(bool canShow) {
    if (std::exchange(_canShowInfo, canShow) != canShow)
        OnCanShowInfoChange.Raise();
}

ExpandGeneratorsCharactersManager& GeneratorsView::CharactersManager() const {
    return *_charactersManager;
}

void GeneratorsView::Start() {
    WhenModulesLoaded(this, &GeneratorsView::Init);
}

void GeneratorsView::OnDestroy() {
    // Still held only while the condition is unfulfilled, since AllowInfo takes it out.
    if (_showGeneratorInfoConditionController)
        _showGeneratorInfoConditionController->Dispose();
    _bubbleManager->Dispose();
}

void GeneratorsView::Init() {
    // With a negative count the list of panels stays empty, so a listener of OnInitialize can't
    // count on a floor.
    if (_prestigeLocationsModule->Prestige().Controller().PrestigesCount() >= 0) {
        BuildEntrance();
        const float bottom = BuildFloors();
        _bedrock->SetPosition({0, bottom});
        SetGlobalBoost();
        InitCamera(bottom);
        WatchInfoCondition();
    }
    // The counters are about to start from the published balance, and no floor heard of what was collected so far.
    GetGeneratorsModule().CollectCurrency()->Sync();

    // Set before the event, so that a listener that asks IsInitialized gets true.
    _isInitialized = true;
    OnInitialize.Raise();
}

void GeneratorsView::BuildEntrance() {
    _entrance->SetPosition({0, _scrollingBuildingSpacing});
    _entrance->SetZ(towerZ);
    ParallaxManager::Instance()->AddChildren(CurrentLocation().InstantiateEntrance(_entrance),
                                             _scrollingBuildingSpacing);
}

float GeneratorsView::BuildFloors() {
    // With the default sizes the entrance's lower edge is at 0.15 - 0.7 = -0.55. The first floor
    // is centred at -0.55 - 0.5 - 0.15 = -1.2 and ends at -1.7; the second is centred at -2.35 and
    // ends at -2.85.
    float y = _scrollingBuildingSpacing - _entranceHeight / 2;
    for (const auto& generator : GetGeneratorsModule().Controller().Generators()) {
        y -= _generatorHeight / 2 + _scrollingBuildingSpacing;
        auto& floor = _generatorPanelPrefab.Instantiate<GeneratorPanel>(this);
        floor.GetNode().SetName(generator->Model().Key());
        floor.GetNode().SetPosition({0, y});
        floor.GetNode().SetZ(towerZ);
        floor.Init(*this, *generator);
        // Added in the generators' order, which is what lets the list be read by generator index.
        _generatorsPanels.emplace_back(&floor);
        generator->OnLevelChange.Subscribe(this, &GeneratorsView::SetGlobalBoost);
        y -= _generatorHeight / 2;
    }
    return y;
}

void GeneratorsView::InitCamera(float bottom) {
    // The limits must be set before MoveTo, which goes to the lower one. For two floors with the
    // default sizes they are 0.7 and -2.85 - 0.5 = -3.35.
    _draggableCamera->SetMaxPosition(_entranceHeight / 2);
    _draggableCamera->SetMinPosition(bottom - _scrollingBottomPadding);
    _draggableCamera->Init();
    _draggableCamera->MoveTo({_draggableCamera->GetNode().Position().x, _draggableCamera->MinPosition()});
    // The camera waits at the bottom until no view is on the stack, and then pans to the start
    // position.
    ViewManager::WhenStackIsEmpty(this, {.delay = 0.15, .afterAnnounced = true}, [this] { PanCamera(); });
}

void GeneratorsView::WatchInfoCondition() {
    if (_showGeneratorInfoCondition) {
        _showGeneratorInfoConditionController = _showGeneratorInfoCondition->GetController();
        // Subscribed before Start, so that a completion during that call is heard.
        _showGeneratorInfoConditionController->OnComplete.Subscribe(this, &GeneratorsView::AllowInfo);
        // The copy holds the controller while Start runs, as AllowInfo may clear the member in the
        // meantime. A true result falls through and allows the information at once.
        if (!std::shared_ptr(_showGeneratorInfoConditionController)->Start())
            return;
    }
    AllowInfo();
}

void GeneratorsView::AllowInfo() {
    // Taking the controller out first makes a second call find null, so it is disposed once.
    // Without a condition it is null from the start.
    if (const auto controller = std::exchange(_showGeneratorInfoConditionController, nullptr))
        controller->Dispose();
    SetCanShowInfo(true);
}

// With levels 25, 30 and 60 and milestones at 25, 50 and 100, the lowest level is 25, the next key
// above it is 50, and one shop has reached that, so the slider shows 1 of 3.
void GeneratorsView::SetGlobalBoost() {
    const auto& generators = GetGeneratorsModule().Controller().Generators();
    std::uint32_t lowest = NoMilestone;
    for (const auto& generator : generators)
        lowest = std::min(lowest, generator->Level());

    const auto nextKey = [lowest](const IntFloatDictionaryEquation& table) {
        // Takes the first key above the lowest level, which is the next milestone only if the
        // table is in ascending order.
        for (const auto& [level, factor] : table.Pairings()) {
            if (std::cmp_greater(level, lowest))
                return static_cast<std::uint32_t>(level);
        }
        return NoMilestone;
    };
    const GeneratorsSettings& settings = GetGeneratorsModule().Settings();
    // Either table can hold the nearer milestone. NoMilestone has to be greater than any key, or
    // the smaller of the two would be the wrong one.
    const auto next = std::min(nextKey(settings.RateMultiplierEquation()), nextKey(settings.PowerMultiplierEquation()));
    // Past the last milestone the threshold is 0, which every shop meets, so the slider is full.
    const std::uint32_t threshold = next == NoMilestone ? 0 : next;

    _globalBoostInfoText->SetTerm("Generators_GlobalLevelMultiplier_Info");
    _globalBoostInfoText->SetParameter("0", threshold);
    _globalBoostSlider->SetMaxValue(static_cast<float>(generators.size()));
    _globalBoostSlider->SetValue(static_cast<float>(
        std::ranges::count_if(generators, [&](const auto& generator) { return generator->Level() >= threshold; })));
}

}
