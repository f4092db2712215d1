/*
 * Builds the collection as a column of set panels and keeps one sticky title in step with the
 * scrolling. A routine started at setup places a panel for every set that can be shown, lets it
 * fill itself, then goes on to the next. The list of panels is the shared state: scrolling
 * compares neighbours in it to decide which name the sticky title bears. The tab's view, also
 * here, supplies card panels of the right kind to any caller that has a card.
 */
#include "game/screens/collection/cards/CardsScreen.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "game/screens/collection/cards/CardInfoScreen.h"
#include "game/screens/collection/cards/CardsSetPanel.h"
#include "game/shell/cards/CardPanel.h"
#include "game/state/cards/CardsModule.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr size_t tilesPerRow = 4;
constexpr float rowHeight = 420;
constexpr float gapBetweenSets = 180;
constexpr float footerHeight = 196;

/// In world units.
constexpr float stickyReach = 0.3f;
constexpr float titleSlideTime = 0.1f;

}

void CardsScreen::Describe(Type<CardsScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("cardsScrollRect", &CardsScreen::_cardsScrollRect)
        .Field("titlePanel", &CardsScreen::_titlePanel)
        .Field("titleText", &CardsScreen::_titleText)
        .Field("cardSetPanelsContainer", &CardsScreen::_cardSetPanelsContainer)
        .Field("cardsSetPanelPrefab", &CardsScreen::_cardsSetPanelPrefab)
        .Field("interactableCardPrefab", &CardsScreen::_interactableCardPrefab)
        .Action("OnScrollRectMove", &CardsScreen::OnScrollRectMove);
}

void CardsScreen::OnSetup() {
    _setupRoutine = Routines::Run(this, DoSetup());
}

void CardsScreen::OnShowStart() {
    _cardsScrollRect->ScrollToTop();
    // Needs a panel in the list already, since at() throws on an empty one. Its title stays hidden
    // from here on, because the sticky title stands in for it at the top.
    const CardsSetPanel& first = *_cardsSetPanels.at(0);
    ShowTitleOf(first);
    first.TitlePanel().SetActive(false);
}

Routine CardsScreen::DoSetup() {
    Node& content = *_cardSetPanelsContainer;
    float top = 0;
    for (CardsSet* set : Context().GetCardsModule().Settings().CardsSets()) {
        if (!set->CanShow())
            continue;
        auto& panel = _cardsSetPanelPrefab.Instantiate<CardsSetPanel>(content);
        panel.GetNode().SetAnchoredPosition({0, top});
        _cardsSetPanels.emplace_back(&panel);

        // Rounds up, so that a part-filled row counts as a whole one: 9 cards give (9 + 3) / 4 = 3
        // rows, 8 give 2, and none gives 0.
        const size_t rows = (set->Cards().size() + tilesPerRow - 1) / tilesPerRow;
        // Runs downwards, so it turns negative. With a container at y -500 and 3 rows, it falls by
        // 500 + 1260 + 180 = 1940.
        top += panel.CardsContainer().AnchoredPosition().y - static_cast<float>(rows) * rowHeight - gapBetweenSets;
        content.SetSizeDelta({content.SizeDelta().x, footerHeight - top});
        co_await panel.Setup(*this, *set);
    }
}

void CardsScreen::OnScrollRectMove() {
    const float stickyLine = _titlePanel->Position().y - stickyReach;
    // Starts at 1 because giving a title back needs a previous set to name.
    for (size_t index = 1; index < _cardsSetPanels.size(); ++index) {
        const CardsSetPanel& set = *_cardsSetPanels[index];
        const Node& title = set.TitlePanel();
        const bool hasPassed = title.Position().y >= stickyLine;
        // A title away from its zero position is still sliding, and is left alone so that further
        // scrolling does not start a second tween on it.
        if (hasPassed && title.IsActiveSelf() && title.AnchoredPosition() == Vector2{})
            TakeTitle(set);
        else if (!hasPassed && !title.IsActiveSelf())
            GiveTitleBack(set, *_cardsSetPanels[index - 1]);
    }
}

void CardsScreen::TakeTitle(const CardsSetPanel& set) {
    Tweens::MoveY(set.TitlePanel(), _titlePanel->Position().y, titleSlideTime).OnComplete(this, [this, &set] {
        // Back to its own place in the panel before hiding, so that its position goes on telling
        // where the set is while it is out of sight.
        set.TitlePanel().SetAnchoredPosition({});
        set.TitlePanel().SetActive(false);
        ShowTitleOf(set);
    });
}

void CardsScreen::GiveTitleBack(const CardsSetPanel& set, const CardsSetPanel& previous) {
    ShowTitleOf(previous);
    Node& title = set.TitlePanel();
    title.SetPosition(_titlePanel->Position());
    title.SetActive(true);
    Tweens::AnchorMove(title, {}, titleSlideTime);
}

void CardsScreen::ShowTitleOf(const CardsSetPanel& set) {
    _titleText->SetTerm(Term(set.GetCardsSet().NameTerm()));
}

void CardsView::Describe(Type<CardsView>& type) {
    type.Extends<ScreenView>()
        .Field("cardsModule", &CardsView::_cardsModule)
        .FromScene("cardInfoView", &CardsView::_cardInfoView);
}

CardInfoView& CardsView::GetCardInfoView() const {
    return *_cardInfoView;
}

void CardsView::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled)
        OnEnableChange.Raise();
}

Node& CardsView::FitCardPanel(Handle<CardPanel>& panel, const Card& card, Node& parent) const {
    const bool isLegendary = card.Model().Rarity().IsLegendary();
    // Clears the handle before the old node is destroyed, which also makes the next check build a
    // panel of the other kind.
    if (panel && panel->IsLegendary() != isLegendary)
        std::exchange(panel, nullptr)->GetNode().Destroy();
    if (!panel)
        panel = &(isLegendary ? LegendaryCardPanelPrefab() : CardPanelPrefab()).Instantiate<CardPanel>(parent);
    return panel->GetNode();
}

}
