/*
 * Fills one set's part of the collection: first the title, emblem, caption and legendary card in a
 * single step, then a tile for each of the other cards, spread over frames. The screen lends the
 * tile prefab and, through its view, the popup that a tap on a tile opens.
 */
#include "game/screens/collection/cards/CardsSetPanel.h"

#include "engine/localization/Localization.h"
#include "game/screens/collection/cards/CardsScreen.h"
#include "game/screens/collection/cards/InteractableCardPanel.h"
#include "game/state/cards/Card.h"
#include "game/state/cards/CardsSet.h"

namespace com::Ostavel::Mirefold {

void CardsSetPanel::Describe(Type<CardsSetPanel>& type) {
    type.Extends<MenuGroup>()
        .Field("cardsContainer", &CardsSetPanel::_cardsContainer)
        .Field("legendaryCardPanel", &CardsSetPanel::_legendaryCardPanel)
        .Field("emblemImage", &CardsSetPanel::_emblemImage)
        .Field("captionText", &CardsSetPanel::_captionText);
}

Routine CardsSetPanel::Setup(const CardsScreen& screen, const CardsSet& cardsSet) {
    // Comes first because Caption reads it, as does the screen when it needs the name of the set.
    _cardsSet = &cardsSet;
    TitleText().SetTerm(Term(cardsSet.NameTerm()));
    _emblemImage->SetSprite(cardsSet.Emblem());
    _captionText->SetText(Caption());

    CardInfoView& cardInfoView = screen.Context().GetCardInfoView();
    _legendaryCardPanel->Setup(*cardsSet.LegendaryCard().Controller(), cardInfoView);
    for (const CardModel* model : cardsSet.Cards()) {
        auto& tile = screen.InteractableCardPrefab().Instantiate<InteractableCardPanel>(_cardsContainer);
        tile.Setup(*model->Controller(), cardInfoView);
        // Waits after the last tile too, so a set of 9 cards holds its caller for nine frames.
        co_await NextFrame();
    }
}

// A locked set has a text of its own, found by its key: the key "A" gives "CardsSet_A_Locked".
std::string CardsSetPanel::Caption() const {
    if (!_cardsSet->IsUnlocked())
        return Localization::Translate("CardsSet_" + _cardsSet->Key() + "_Locked");
    const std::vector<CardModel*> cards = _cardsSet->CardsLegendaryFirst();
    const auto found =
        std::ranges::count_if(cards, [](const CardModel* card) { return card->Controller()->IsOwned(); });
    return Localization::Translate("Cards_Found", found, cards.size());
}

}
