/*
 * Runs the scripted lessons for tap events, improvements, card packs and prestige. Each Script is
 * a coroutine that waits for its turn, darkens the scene, lights up one control at a time and
 * sleeps until the game raises the event that the player's action causes. Steps are registered in
 * the order they are passed, between those waits. While a lesson runs it locks the ways out that
 * would leave it waiting, such as close buttons and scrolling. Most of what follows the last wait
 * is there to undo such locks before Complete.
 */
#include "game/tutorials/lessons/FeatureTutorials.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/ScrollView.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/improvements/GeneralImprovementsModule.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "framework/production/tap_events/TapEventsModule.h"
#include "game/screens/collection/cards/CardInfoScreen.h"
#include "game/screens/collection/cards/CardsScreen.h"
#include "game/screens/collection/packs/CardsPackConfirmPurchaseScreen.h"
#include "game/screens/collection/packs/CardsPackPanel.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/screens/market/recipes/ImprovePanel.h"
#include "game/screens/market/recipes/ImprovesScreen.h"
#include "game/screens/market/recipes/ImprovesView.h"
#include "game/screens/prestige/ConfirmPrestigeScreen.h"
#include "game/screens/prestige/PrestigeScreen.h"
#include "game/screens/shop/ShopScreen.h"
#include "game/screens/shop/ShopView.h"
#include "game/screens/tap_events/EndTapEventScreen.h"
#include "game/screens/tap_events/PlayTapEventScreen.h"
#include "game/screens/tap_events/TapEventsView.h"
#include "game/shell/currency/CurrencyView.h"
#include "game/shell/menu/MenuView.h"
#include "game/state/cards/CardsModule.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include "game/state/shop/ShopModule.h"
#include "kit/buttons/Button.h"
#include "kit/cameras/VerticalDraggableCamera.h"

namespace com::Ostavel::Mirefold {
namespace {

// Also enables the tab, because LockFeature may have left it off until now.
void PointAtTab(TutorialView& view, Button& tab) {
    view.ShowRectTransform(tab);
    view.ShowUiHand(tab, {-0.038f, 0.15f}, 180, 0.6f);
    tab.SetEnabled(true);
}

void ShowOff(Node& panel, float scale) {
    Tweens::LocalMove(panel, {0, 250}, 0.5f);
    Tweens::Scale(panel, scale, 0.5f);
}

// Stops an unfinished ShowOff first, so its move and scale do not fight the way back. The returned
// tween is the move alone, but the scale takes the same 0.3 seconds, so waiting for one covers
// both.
Tween PutBack(Node& panel, Vector2 place) {
    Tweens::Kill(&panel);
    Tweens::Scale(panel, 1, 0.3f);
    return Tweens::AnchorMove(panel, place, 0.3f);
}

}

void TapEventsTutorialController::Describe(Type<TapEventsTutorialController>& type) {
    type.Extends<TutorialController>()
        .FromScene("tapEventsView", &TapEventsTutorialController::_tapEventsView)
        .Field("startEventTrigger", &TapEventsTutorialController::_startEventTrigger);
}

Routine TapEventsTutorialController::Script() {
    Register(Step::TapEventTutorial_Show);
    TapEventsController& events = _tapEventsView->GetTapEventsModule().Controller();
    // The event is fixed before the wait for a turn, so the story and the hand later refer to the
    // one prepared here.
    events.InitializeEvent(0);
    events.SetCanChangeEvent(false);
    co_await TakeTurnAfterOpenScreen();

    _isActive = true;
    // Off during the story, so the event cannot be opened before the hand points at it.
    _startEventTrigger->SetComponentEnabled(false);
    TutorialView::HideComponents(_hideComponents);
    Register(Step::TapEvent_Press);
    View().GetDraggableCamera().AutoMove(-1.02f, 0.02f);
    // Closing stays off until the end of the script, which would otherwise wait for play screens
    // that do not come.
    _tapEventsView->SetCloseEnabled(false);
    co_await View().Darken();
    View().ShowEntrancePanel();
    const std::function<void(int)> onLineLeft = [this](int line) {
        if (line == 0)
            Register(Step::IntroduceTapEvent_1_Press);
    };
    co_await View().ShowStory(Settings().storyText, true, onLineLeft);
    Register(Step::IntroduceTapEvent_2_Press);
    View().HideStory();
    View().ShowUiHand(_startEventTrigger, {0, 1}, 60, 1.5f);
    _startEventTrigger->SetComponentEnabled(true);
    View().ShowAction(Settings().actionText, true);

    // From here the player is inside the event, so the overlay is taken down and the script just
    // follows the screens: play, end, then hide.
    co_await Raised(_tapEventsView->OnEventShow);
    Register(Step::BoxingBag_Press);
    View().HideUiHand();
    View().HideAction();
    View().HideEntrancePanel();
    View().Hide();
    co_await Raised(_tapEventsView->GetPlayTapEventView().OnShow);
    Register(Step::StartTapEvent_Press);
    co_await Raised(_tapEventsView->GetEndTapEventView().OnShow);
    Register(Step::EndTapEvent_Show);
    co_await Raised(_tapEventsView->OnEventHide);
    Register(Step::EndTapEvent_Press);

    // The overlay comes back for the closing story, after the event has left the screen.
    co_await View().Darken();
    LockCamera(true);
    View().ShowEntrancePanel();
    co_await View().ShowStory(Settings().endStoryText, true);
    Register(Step::TapEventTutorialEnds_Press);
    View().HideStory();
    View().HideEntrancePanel();
    View().Hide();
    // What was hidden or locked is given back before Complete.
    TutorialView::ShowComponents(_hideComponents);
    _isActive = false;
    _tapEventsView->SetCloseEnabled(true);
    LockCamera(false);
    Complete();
}

void GeneralImprovementsTutorialController::Describe(Type<GeneralImprovementsTutorialController>& type) {
    type.Extends<TutorialController>()
        .FromScene("improvesView", &GeneralImprovementsTutorialController::_improvesView)
        .Field("improvesButton", &GeneralImprovementsTutorialController::_improvesButton);
}

// Takes the completed flag as it is: true opens the feature and false shuts it, for the view and
// its button together.
void GeneralImprovementsTutorialController::LockFeature(bool isCompleted) {
    _improvesView->SetEnabled(isCompleted);
    _improvesButton->SetEnabled(isCompleted);
}

Routine GeneralImprovementsTutorialController::Script() {
    GeneralImprovementsController& recipes = _improvesView->ImproveGeneratorsModule().Controller();
    // Looks up the first improvement on every call, so the price follows the list while the script
    // waits. The list must not be empty. The coroutine's frame keeps the captured locals alive
    // through the wait.
    const std::function<bool()> canPay = [&] {
        return _improvesView->PurchaseCurrencyView().CanSpend(recipes.CurrentImprovements().front()->PurchaseCost());
    };
    co_await TakeTurn(canPay);
    Register(Step::ImprovesTutorial_Show);
    co_await View().Darken();
    PointAtTab(View(), *_improvesButton);
    // The view opens together with its tab, since LockFeature shuts both.
    _improvesView->SetEnabled(true);

    co_await Raised(_improvesView->OnShow);
    Register(Step::ImprovesButton_Press);
    View().HideUiHand();
    ImprovesScreen& screen = _improvesView->Screen();
    ImprovePanel& firstRow = screen.GetImprovePanelAt(0);
    // With scrolling on, the first row could slide away from under the hand.
    screen.ImprovesScrollRect().SetComponentEnabled(false);
    View().HideRectTransform(_improvesButton);
    TutorialView::HideComponents(_hideComponents);
    // Locked until the purchase, because a closed screen would leave the script waiting for an
    // improvement.
    _improvesView->Menu().SetCloseLocked(true);
    co_await View().ShowStory(Settings().improveGeneratorStoryText, false);
    Register(Step::IntroduceImproves_Press);
    // The row is lit once the story has been read, so the purchase comes after the explanation.
    View().ShowRectTransform(firstRow);
    View().ShowUiHand(firstRow.PurchaseButton(), {0.1f, 0.1f}, 215, 0.6f);
    View().HideStory();
    View().ShowAction(Settings().improveGeneratorActionTextKey, false);

    // Waits for the improvement to take effect, not for the press on its button.
    co_await Raised(recipes.OnImprovementApplied);
    Register(Step::PurchaseImprove_Press);
    View().HideUiHand();
    View().HideAction();
    View().Hide();
    TutorialView::ShowComponents(_hideComponents);
    screen.ImprovesScrollRect().SetComponentEnabled(true);
    _improvesView->Menu().SetCloseLocked(false);
    View().Clean();
    Complete();
}

void PurchaseCardsTutorialController::Describe(Type<PurchaseCardsTutorialController>& type) {
    using Tutorial = PurchaseCardsTutorialController;
    type.Extends<TutorialController>()
        .FromScene("cardsView", &Tutorial::_cardsView)
        .FromScene("cardInfoView", &Tutorial::_cardInfoView)
        .FromScene("storeView", &Tutorial::_storeView)
        .FromScene("cardsPackConfirmPurchaseView", &Tutorial::_cardsPackConfirmPurchaseView)
        .FromScene("openCardsPacksView", &Tutorial::_openCardsPacksView)
        .Field("cardsButton", &Tutorial::_cardsButton)
        .Field("storeButton", &Tutorial::_storeButton);
}

// Shuts three ways in: the cards button, the cards view and the packs in the store. The rest of
// the store is left alone.
void PurchaseCardsTutorialController::LockFeature(bool isCompleted) {
    _cardsButton->SetEnabled(isCompleted);
    _cardsView->SetEnabled(isCompleted);
    _storeView->SetCardsPacksEnabled(isCompleted);
}

Routine PurchaseCardsTutorialController::Script() {
    co_await TakeTurnAfterOpenScreen();
    OnTutorialPurchaseCardsStart.Raise();
    // Keeps card details from opening during the lesson. Script turns them on again at its end.
    _cardInfoView->SetEnabled(false);
    Register(Step::CardsTutorial_Show);
    co_await ShowDeck();
    co_await GiveGems();
    co_await BuyChest();

    Register(Step::CardsTutorialEnds_Show);
    co_await View().ShowStory(Settings().endStoryText, true);
    Register(Step::CardsTutorialEnds_Press);
    View().HideStory();
    View().Hide();
    _storeView->SetEnabled(true);
    TutorialView::ShowComponents(_hideComponents);
    // Lifts the hold and starts both saves before Complete, so the gems and the cards are on their
    // way to storage when the lesson is marked done.
    HoldSaves(false);
    _storeView->Menu().SetCloseLocked(false);
    _cardsView->SetEnabled(true);
    _cardInfoView->SetEnabled(true);
    View().Clean();
    Complete();
}

// Leads the player to the cards and tells their story. It also sets up what the next two parts
// lean on: packs enabled in the store, its close button locked and the saves held.
Routine PurchaseCardsTutorialController::ShowDeck() {
    co_await View().Darken();
    PointAtTab(View(), *_cardsButton);
    co_await Raised(_cardsView->OnShow);
    Register(Step::CardsButton_Press);
    TutorialView::HideComponents(_hideComponents);
    View().HideUiHand();
    // LockFeature had shut the packs, and GiveGems sends the player to them next.
    _storeView->SetCardsPacksEnabled(true);
    _storeView->Menu().SetCloseLocked(true);
    // Must come before the gift, so that gems from a run cut short are not stored.
    HoldSaves(true);
    View().Hide();
    const std::function<void(int)> onLineLeft = [this](int line) {
        if (line < 2)
            Register(line == 0 ? Step::IntroduceCards_1_Press : Step::IntroduceCards_2_Press);
    };
    co_await View().ShowStory(Settings().deckStoryText, false, onLineLeft);
    Register(Step::IntroduceCards_3_Press);
    View().HideStory();
}

// Leads the player to the store and hands over the price of the first pack. The canvas shown here
// stays up until BuyChest hides it.
Routine PurchaseCardsTutorialController::GiveGems() {
    View().ShowCanvas(_showCanvas);
    PointAtTab(View(), *_storeButton);
    co_await Raised(_storeView->OnShow);
    Register(Step::ShopButton_Press);
    _storeView->Screen().SetSnapToGroupOnShow(EShopGroup::CardsPacks);
    View().HideRectTransform(_storeButton);
    View().HideRectTransform(_cardsButton);
    View().HideUiHand();
    // The store view stays disabled from here until Script enables it at the end.
    _storeView->SetEnabled(false);
    co_await View().ShowStory(Settings().getHardCurrencyStoryTexts, true);
    Register(Step::IntroduceChests_Press);
    View().HideStory();
    View().ShowAction(Settings().getHardCurrencyActionTextKey, true);
    // The gift is the full price, whatever the player already holds: with a price of 50 and 20 in
    // hand it is still 50. That way BuyChest can count on the purchase.
    co_await View().ShowCurrencyGift(*_storeView->GetCardsPacksModule().Settings().PurchaseCurrency(),
                                     _storeView->GetShopModule().Settings().CardsPacks().front()->PurchaseCost());
    Register(Step::PickGems_Press);
    View().HideAction();
}

Routine PurchaseCardsTutorialController::BuyChest() {
    // The first tile, to go with the first pack that the gift was priced for.
    CardsPackPanel& tile = *_storeView->Screen().GetCardPanel(0);
    // Or the other chests would close the gap.
    GridLayout& grid = *tile.GetNode().GetInParents<GridLayout>();
    grid.SetComponentEnabled(false);
    View().ShowRectTransform(tile);
    View().ShowAction(Settings().purchaseCardsPackActionTextKey, false);
    View().ShowUiHand(tile.PurchaseButton(), {0.2f, -0.3f}, 30, 1);
    co_await Raised(_cardsPackConfirmPurchaseView->OnShow);
    // Backing out here would leave the script waiting for a pack that is not opened.
    _cardsPackConfirmPurchaseView->Screen().SetCloseLocked(true);
    Register(Step::ChestButton_Press);
    View().HideUiHand();
    // The tile returns to the grid before the layout is switched on again, so the grid arranges a
    // full set.
    View().HideRectTransform(tile);
    grid.SetComponentEnabled(true);
    View().ShowRectTransform(_cardsPackConfirmPurchaseView->Screen());

    co_await Raised(_openCardsPacksView->OnShow);
    Register(Step::PurchaseChest_Press);
    View().HideCanvas(_showCanvas);
    View().HideAction();
    View().Hide();
    // Holds back the closing story until the opened pack has left the screen.
    co_await Raised(_openCardsPacksView->OnHide);
}

// Cards and economy are held and released as a pair, so that storage does not keep spent gems
// without the cards, or the reverse.
void PurchaseCardsTutorialController::HoldSaves(bool held) {
    CardsPacksModule& packs = _storeView->GetCardsPacksModule();
    auto& cards = packs.GetCardsModule().Persistence();
    auto& economy = packs.Settings().PurchaseCurrency()->Context()->Persistence();
    // The flags are lifted before the saves below, which they would otherwise hold back.
    cards.SetSaveDisabled(held);
    economy.SetSaveDisabled(held);
    if (!held) {
        cards.SaveAsync();
        economy.SaveAsync();
    }
}

void PrestigeTutorialController::Describe(Type<PrestigeTutorialController>& type) {
    type.Extends<TutorialController>()
        .FromScene("prestigeView", &PrestigeTutorialController::_prestigeView)
        .Field("prestigeButton", &PrestigeTutorialController::_prestigeButton);
}

// As with the improvements, true opens the view and its button and false shuts them.
void PrestigeTutorialController::LockFeature(bool isCompleted) {
    _prestigeView->SetEnabled(isCompleted);
    _prestigeButton->SetEnabled(isCompleted);
}

Routine PrestigeTutorialController::Script() {
    PrestigeController& prestige = _prestigeView->GetPrestigeModule().Controller();
    // Someone who has prestiged before needs no lesson, so the feature opens at once and the
    // module is completed without a step.
    if (prestige.PrestigesCount() > 0) {
        LockFeature(true);
        co_return _tutorialModule->Complete();
    }
    // Waits for the prestige before asking for a turn, so that the overlay is not claimed during
    // what may be a long wait.
    co_await Until([&] { return prestige.PrestigeAvailable(); });
    co_await TakeTurn();
    Register(Step::PrestigeTutorial_Show);
    co_await View().Darken();
    PointAtTab(View(), *_prestigeButton);

    co_await Raised(_prestigeView->OnShow);
    Register(Step::PrestigeButton_Press);
    View().HideUiHand();
    View().HideRectTransform(_prestigeButton);
    TutorialView::HideComponents(_hideComponents);
    // From here the way on leads through the prestige button, as the later waits need the
    // confirmation to open.
    _prestigeView->Menu().SetCloseLocked(true);
    PrestigeScreen& map = _prestigeView->Screen();
    co_await ExplainMap(map);
    View().ShowUiHand(map.PrestigeButton(), {-0.5f, 0.2f}, 270, 1);
    View().ShowAction(Settings().prestigeActionTextKey, false);

    ConfirmPrestigeView& confirmation = _prestigeView->GetConfirmPrestigeView();
    co_await Raised(confirmation.OnShow);
    // Can be locked only once the confirmation has shown. After that the script waits for the
    // prestige itself.
    confirmation.Screen().SetCloseLocked(true);
    Register(Step::OpenFranchise_Press);
    View().HideAction();
    View().HideUiHand();
    co_await Raised(prestige.OnPrestige);
    Register(Step::ConfirmOpenFranchise_Press);
    View().Clean();
    Complete();
}

// Clears the map of details the story does not cover, then lets LeaveLine move the focus line by
// line. The last panel in focus is put back here, after the story ends.
Routine PrestigeTutorialController::ExplainMap(PrestigeScreen& map) {
    map.PrestigeInfoPanel().SetActive(false);
    map.PrestigeCurrencyButton().SetEnabled(false);
    map.PrestigeCurrencyInfoIcon().SetActive(false);
    const std::function<void(int)> onLineLeft = [&](int line) { LeaveLine(map, line); };
    co_await View().ShowStory(Settings().prestigeStoryText, false, onLineLeft);
    Register(Step::IntroducePrestigeBonus_Press);
    View().HideStory();
    const Tween back = PutBack(map.BonusPanel(), map.BonusPanelPlace());
    // The panel leaves the overlay once it is back in place, not in mid-flight.
    co_await back.End();
    View().HideRectTransform(map.BonusPanel());
    View().HideRectTransform(map.PrestigeCurrencyButton());
    View().Hide();
    map.PrestigeInfoPanel().SetActive(true);
}

void PrestigeTutorialController::LeaveLine(PrestigeScreen& map, int line) {
    Node& clients = map.PrestigeCurrencyButton().GetNode();
    if (line == 0) {
        Register(Step::IntroducePrestige_Press);
        View().Hide();
    } else if (line == 1) {
        Register(Step::IntroduceMap_Press);
        View().Show();
        View().ShowRectTransform(clients);
        // Lit together with the currency button, although it is enlarged one line later.
        View().ShowRectTransform(map.BonusPanel());
        ShowOff(clients, 1.8f);
    } else if (line == 2) {
        Register(Step::IntroducePrestigeCurrency_Press);
        PutBack(clients, map.PrestigeCurrencyButtonPlace());
        ShowOff(map.BonusPanel(), 2);
    }
}

}
