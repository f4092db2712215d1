#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/update/UpdateManager.h"
#include "game/state/cards/packs/CardsPackController.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class CanvasGroup;
class Image;
class Rig;
class Text;
}

namespace com::Ostavel::Mirefold {

class CardPanel;
class CardPanelQuantity;
class CardsModule;
class CardsPackAnimationController;
class CardsView;
class OpenCardsPacksView;

/// Plays back packs whose cards the player already has. For each a chest drops and opens, its cards fly out one by
/// one, and a summary lists them. A tap anywhere hurries it on.
class OpenCardsPacksScreen : public ScreenOf<OpenCardsPacksView>, public IUpdatable {
public:
    enum class State { Drop, Opening, CardPicking, CardPick, Resuming, Resume };

    static void Describe(Type<OpenCardsPacksScreen>& type);

    // Packs that come while others are being shown are never shown.
    void Setup(std::vector<OpenedPack> cardsPacks);
    void Setup(OpenedPack cardsPack) { Setup(std::vector{std::move(cardsPack)}); }

    State CurrentState() const { return _currentState; }
    void OnUpdate() override;

private:
    void PlayShow() override;
    void PlayHide() override;

    // A pack.
    void OpenNextPack();
    void StartOpening();
    void EndOpenPack();
    void ShowPackTexts(bool show);
    void ShowCardsLeft();

    // A card.
    void ShowNextCard();
    void FlyCardIn(int originQuantity);
    void FlipCard();
    Routine DoShowQuantityProgress();
    void EndPickingCardAnimation();
    void EndCard();
    void ShowCardTexts(int quantity);

    // The summary.
    Routine DoShowResume();
    void FillResume();
    void EndResumingAnimation();

    void StopCurrentAnimation();
    const OpenedPack& CurrentPack() const { return _cardsPacks.at(_packIndex); }
    const CardModel& CurrentCard() const { return *CurrentPack().cards.at(_cardIndex).first; }
    int CopiesDrawn() const { return CurrentPack().cards.at(_cardIndex).second; }

    /// Fades all that is shown.
    Handle<CanvasGroup> _background;
    /// The lights and confetti. It has the clips Closed, Opening and Resume, and one named after each rarity.
    Handle<Rig> _stage;
    Handle<Node> _openCardsPacksPanel;
    Handle<Text> _nameText;
    Handle<Node> _tapToContinueText;
    Handle<Node> _cardContainer;
    Handle<Image> _backCardPanel;
    Handle<Node> _uniqueCardsPanel;
    Handle<Text> _uniqueCardsLeftText;
    Handle<Text> _cardQuantityText;
    Handle<Text> _cardRarityText;
    std::vector<Handle<Node>> _horizontalLayouts;
    Prefab _cardPanelQuantityPrefab;

    std::vector<OpenedPack> _cardsPacks;
    size_t _packIndex = 0;
    /// Also how many of the pack's cards have been dismissed.
    size_t _cardIndex = 0;
    State _currentState = State::Drop;

    Handle<CardsPackAnimationController> _currentCardPackAnimation;
    Handle<CardPanel> _cardPanel;
    std::vector<Handle<CardPanelQuantity>> _resumeCardPanels;
    /// How many of those the current pack fills.
    size_t _resumeCount = 0;

    Tween _fade;
    Sequence _flight;
    Sequence _flip;
    RoutineHandle _currentRoutine;
};

/// Where every flow that yields packs shows them: `Show(pack)` or `Show(packs)`, and then go on at `OnHide`, which
/// follows the back key too. A handler of that event may start the next reveal.
class OpenCardsPacksView : public ViewOf<OpenCardsPacksScreen> {
public:
    OpenCardsPacksView() : ViewOf({.camera = ViewOptions::Camera::Untouched, .onHideComesLast = true}) {}
    static void Describe(Type<OpenCardsPacksView>& type);

    CardsView& GetCardsView() const;
    CardsPacksModule& GetCardsPacksModule() const { return *_cardsPacksModule; }
    CardsModule& GetCardsModule() const;

private:
    void ShowStart() override;
    void HideStart() override;

    CardsPacksModule* _cardsPacksModule = nullptr;
    Handle<CardsView> _cardsView;
};

}
