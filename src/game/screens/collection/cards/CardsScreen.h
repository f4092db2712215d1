#pragma once

#include "game/shell/menu/MenuPage.h"

namespace com::Ostavel {
class ScrollView;
class Text;
}

namespace com::Ostavel::Mirefold {

class Card;
class CardInfoView;
class CardPanel;
class CardsModule;
class CardsSetPanel;
class CardsView;

/// The collection: set after set of card tiles, under a title that stays put and names the set in sight.
class CardsScreen : public MenuScreenOf<CardsView> {
public:
    static void Describe(Type<CardsScreen>& type);

    const Prefab& InteractableCardPrefab() const { return _interactableCardPrefab; }

private:
    void OnSetup() override;
    void OnShowStart() override;
    void OnHideStart() override { _setupRoutine.Kill(); }

    /// One tile a frame, so that the menu opens without a hitch.
    Routine DoSetup();

    // A set's own title slides into the sticky one as it passes, and out again on the way back.
    void OnScrollRectMove();
    void TakeTitle(const CardsSetPanel& set);
    void GiveTitleBack(const CardsSetPanel& set, const CardsSetPanel& previous);
    void ShowTitleOf(const CardsSetPanel& set);

    Handle<ScrollView> _cardsScrollRect;
    Handle<Node> _titlePanel;
    Handle<Text> _titleText;
    Handle<Node> _cardSetPanelsContainer;
    Prefab _cardsSetPanelPrefab;
    Prefab _interactableCardPrefab;

    std::vector<Handle<CardsSetPanel>> _cardsSetPanels;
    RoutineHandle _setupRoutine;
};

/// The menu's cards tab. It also makes the card panels of every screen that shows a card.
class CardsView : public MenuPageOf<CardsScreen> {
public:
    CardsView() : MenuPageOf(EScreen::Cards, false) {}
    static void Describe(Type<CardsView>& type);

    CardsModule& GetCardsModule() const { return *_cardsModule; }
    CardInfoView& GetCardInfoView() const;

    /// Whether the player has been introduced to cards. Showing does not depend on it.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    Event<> OnEnableChange;

    // Card panels.
    Prefab CardPanelPrefab() const { return Prefab::Named(ScreenPathPrefix() + "CardPanel"); }
    Prefab LegendaryCardPanelPrefab() const { return Prefab::Named(ScreenPathPrefix() + "LegendaryCardPanel"); }
    /// Keeps `panel` when it is of the kind that `card` needs, and otherwise makes it a new one under `parent`.
    /// Returns its node; binding the card is left to the caller.
    Node& FitCardPanel(Handle<CardPanel>& panel, const Card& card, Node& parent) const;

private:
    CardsModule* _cardsModule = nullptr;
    Handle<CardInfoView> _cardInfoView;
    bool _enabled = true;
};

}
