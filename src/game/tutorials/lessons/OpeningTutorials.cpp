/*
 * Teaches the first floor of the tower in three lessons, buy, collect and upgrade, and adds a
 * fourth for the first floor that collects by itself. The first three work on one overlay: the
 * purchase and the collect leave it up when they complete, and the upgrade takes it down and frees
 * the camera. Each also copes with a saved game that is further on, by finishing early or by
 * waiting until the floor is in the right state.
 */
#include "game/tutorials/lessons/OpeningTutorials.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "game/scene/expansion/ExpansionComponent.h"
#include "game/scene/tower/ClosedGeneratorPanel.h"
#include "game/scene/tower/GeneratorPanel.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/scene/tower/OpenedGeneratorPanel.h"
#include "game/shell/currency/CurrencyView.h"
#include "kit/buttons/Button.h"
#include "kit/cameras/VerticalDraggableCamera.h"
#include "kit/screens/ViewManager.h"

namespace com::Ostavel::Mirefold {
namespace {

// The tower must have its panels by now, as an empty list has no front.
GeneratorPanel& FirstFloor(const GeneratorsView& tower) {
    return *tower.GeneratorsPanels().front();
}

void PointAtFloorButton(TutorialView& view, Button& button) {
    view.ShowUiHand(button, {-0.4f, 0.12f}, 330, 2.2f);
}

void ShowOff(Node& counter, float scale) {
    Tweens::Move(counter, {0, -1}, 0.5f);
    Tweens::Scale(counter, scale, 0.5f);
}

// Stops a ShowOff still under way, which would otherwise pull the counter away again.
void PutBack(Node& counter, Vector2 place) {
    Tweens::Kill(&counter);
    Tweens::AnchorMove(counter, place, 0.3f);
    Tweens::Scale(counter, 1, 0.3f);
}

}

void PurchaseGeneratorTutorialController::Describe(Type<PurchaseGeneratorTutorialController>& type) {
    type.Extends<TutorialController>()
        .Field("softCurrencyPanel", &PurchaseGeneratorTutorialController::_softCurrencyPanel)
        .Field("hardCurrencyPanel", &PurchaseGeneratorTutorialController::_hardCurrencyPanel);
}

Routine PurchaseGeneratorTutorialController::Script() {
    co_await Raised(View().GetDraggableCamera().OnAutoMoveEnd);
    // The welcome can open during the pan, and its step comes before these.
    co_await Until([] { return ViewManager::CurrentScreens().empty(); });
    GeneratorPanel& floor = FirstFloor(Tower());
    // The floor is already bought, so the lesson is skipped. Its steps are still registered, in
    // their usual order, to leave no gap in the record.
    if (floor.GetGenerator().Level() > 0) {
        for (const Step step : {Step::IntroduceTobrin_Press, Step::PickCoins_Press, Step::SoftCurrencyPanel_Press,
                                Step::HardCurrencyPanel_Press, Step::OpenBakery_Press})
            Register(step);
        co_return Complete();
    }

    Begin();
    co_await GiveThePrice();
    co_await ShowCounters();
    View().ShowAction(Settings().purchaseGeneratorActionTextKey, true);
    View().ShowGeneratorPanel(floor);
    // The level is still 0, so the closed panel is expected here. The cast to a reference throws
    // if another panel is up.
    PointAtFloorButton(View(), dynamic_cast<ClosedGeneratorPanel&>(floor.CurrentPanel()).PurchaseButton());
    co_await Raised(floor.GetGenerator().OnLevelChange);

    Register(Step::OpenBakery_Press);
    View().HideAction();
    View().HideUiHand();
    // The next tutorial cannot go on without the bakery, so it lands with this one's completion.
    co_await NextLateUpdate();
    // Lives until the coroutine returns, so both saves and the completion fall within it.
    SaveTransaction opened;
    GeneratorsModule& generators = Tower().GetGeneratorsModule();
    generators.Persistence().Save();
    // The coins are saved with the floor, or a reload could bring back the floor with its price
    // unspent.
    generators.PurchaseCurrency()->Context()->Persistence().Save();
    Complete();
}

// Makes sure the player can pay for the first floor. With a price of 10, a player with 12 skips
// the story and the gift, while one with 4 is given the full 10. Either way both steps are
// registered and the canvas is shown, since the rest of the lesson needs them.
Routine PurchaseGeneratorTutorialController::GiveThePrice() {
    CurrencyController& coins = *Tower().GetGeneratorsModule().PurchaseCurrency();
    const double price = FirstFloor(Tower()).GetGenerator().UpgradeCost();
    if (coins.Value() >= price) {
        Register(Step::IntroduceTobrin_Press, false);
        Register(Step::PickCoins_Press);
        View().ShowCanvas(_showCanvas);
        co_return;
    }
    co_await View().ShowStory(Settings().getSoftCurrencyStoryTexts, true);
    Register(Step::IntroduceTobrin_Press);
    View().HideStory();
    View().ShowAction(Settings().getSoftCurrencyActionTextKey, true);
    View().ShowCanvas(_showCanvas);
    co_await View().ShowCurrencyGift(coins, price);
    Register(Step::PickCoins_Press);
    View().HideAction();
}

Routine PurchaseGeneratorTutorialController::ShowCounters() {
    ShowOff(*_softCurrencyPanel, 1.8f);
    const std::function<void(int)> onLineLeft = [this](int line) {
        if (line != 0)
            return;
        Register(Step::SoftCurrencyPanel_Press);
        // The resting places of the counters are written out here and below, so a change in their
        // layout has to be repeated in both.
        PutBack(*_softCurrencyPanel, {-10, -56});
        ShowOff(*_hardCurrencyPanel, 2);
    };
    co_await View().ShowStory(Settings().purchaseGeneratorStoryTexts, true, onLineLeft);
    Register(Step::HardCurrencyPanel_Press);
    PutBack(*_hardCurrencyPanel, {160, -56});
    View().HideStory();
}

Routine CollectTutorialController::Script() {
    co_await Until([this] { return Tower().IsInitialized(); });
    GeneratorPanel& floor = FirstFloor(Tower());
    Generator& bakery = floor.GetGenerator();
    // Nothing would close the overlay: the upgrade tutorial is over.
    if (bakery.Level() > 1)
        co_return Complete();

    Begin();
    View().ShowGeneratorPanel(floor);
    View().ShowCanvas(_showCanvas);
    // The hand waits until there is something to collect.
    co_await Until([&] { return bakery.CurrencyStored() > 0; });
    View().ShowAction(Settings().collectActionTextKey, true);
    View().ShowUiHand(floor.CurrentPanel().GetCanvas(), {-0.2f, -0.1f}, 300, 1);
    co_await Raised(bakery.OnCurrencyCollect);
    View().HideUiHand();
    View().HideAction();
    // The overlay, the floor and the canvas stay up for the upgrade lesson.
    Complete();
}

Routine UpgradeGeneratorTutorialController::Script() {
    co_await Until([this] { return Tower().IsInitialized(); });
    GeneratorPanel& floor = FirstFloor(Tower());
    Generator& bakery = floor.GetGenerator();
    // Needs the opened panel as well as the money, and looks both up anew each time, since the
    // panel can be swapped and the cost can change.
    co_await Until([&] {
        return dynamic_cast<OpenedGeneratorPanel*>(&floor.CurrentPanel()) &&
               Tower().PurchaseCurrencyView().CanSpend(bakery.UpgradeCost());
    });

    Begin();
    View().ShowGeneratorPanel(floor);
    View().ShowCanvas(_showCanvas);
    View().ShowAction(Settings().upgradeGeneratorActionTextKey, true);
    // The wait has just found the opened panel, and nothing is awaited in between, so the cast
    // holds.
    PointAtFloorButton(View(), dynamic_cast<OpenedGeneratorPanel&>(floor.CurrentPanel()).UpgradeButton());
    co_await Raised(bakery.OnLevelChange);

    Register(Step::UpgradeBakery_Press, false);
    View().HideAction();
    View().HideUiHand();
    // The floor and the canvas go back before the story, which has no use for them.
    View().HideGeneratorPanel(floor);
    View().HideCanvas(_showCanvas);
    co_await View().ShowStory(Settings().upgradeGeneratorStoryTexts, true);
    Register(Step::UpgradeTutorialEnds_Press);
    View().HideStory();
    View().Hide();
    LockCamera(false);
    View().Clean();
    Complete();
}

Routine AutoCollectTutorialController::Script() {
    constexpr float curtainTime = 4.5f;
    // Listens to every floor, but value_or keeps the first one that reports: if floor 2 comes
    // before floor 5, the story is about floor 2.
    for (const auto& shop : Tower().GetGeneratorsModule().Controller().Generators())
        shop->OnAutoCollect.Subscribe(this, [this](Generator& staffed) { _floor = _floor.value_or(staffed.Index()); });
    // A floor that reports while the overlay is busy is remembered, and its story follows when the
    // overlay is free.
    co_await Until([this] { return _floor && !View().IsInUse(); });

    // Claimed right after the wait, with no await between, so that another lesson does not slip
    // in.
    View().SetInUse(true);
    LockCamera(true);
    const Handle<CharacterExpansionComponent> keeper =
        Tower().GeneratorsPanels().at(*_floor)->GetNode().GetInChildren<CharacterExpansionComponent>();
    // Holds its own copy of the handle, because it may run 4.5 seconds later.
    const auto lift = [keeper] { keeper->SetSortingLayerId(SortingLayer::Named("Tutorial"), MaskInteraction::None); };
    // The keeper stays bright while the rest of the market darkens. Under a shade that is already down the story
    // comes at once, and the keeper with it.
    if (View().IsVisible())
        lift();
    else
        Routines::After(this, curtainTime, lift);
    co_await View().Darken(curtainTime);
    co_await View().ShowStory(Settings().autoCollectStoryTexts, true);
    // Back to its usual layer and mask before the shade lifts, or the keeper would go on drawing
    // over the market.
    keeper->SetSortingLayerId(SortingLayer::Named("Layout"), MaskInteraction::Inside);
    View().HideStory();
    View().Hide();
    LockCamera(false);
    Complete();
}

}
