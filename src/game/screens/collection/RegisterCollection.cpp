/*
 * Registers the collection's types in four groups, each a screen with its view and the panels or
 * effects that belong to it: the list of cards, the single card, the opening of packs and the
 * confirmation of a purchase.
 */
#include "game/screens/collection/RegisterCollection.h"

#include "game/screens/collection/cards/CardInfoScreen.h"
#include "game/screens/collection/cards/CardMechanicPanel.h"
#include "game/screens/collection/cards/CardsScreen.h"
#include "game/screens/collection/cards/CardsSetPanel.h"
#include "game/screens/collection/cards/InteractableCardPanel.h"
#include "game/screens/collection/cards/LevelUpEffect.h"
#include "game/screens/collection/packs/AtLeastCardsPanel.h"
#include "game/screens/collection/packs/CardPanelQuantity.h"
#include "game/screens/collection/packs/CardsPackAnimationController.h"
#include "game/screens/collection/packs/CardsPackConfirmPurchaseScreen.h"
#include "game/screens/collection/packs/CardsPackPanel.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"

namespace com::Ostavel::Mirefold {

void RegisterCollection() {
    Types::Register<CardsScreen, CardsView, CardsSetPanel, InteractableCardPanel>();
    // CardInfoView has no header of its own, as it is declared beside CardInfoScreen.
    Types::Register<CardInfoScreen, CardInfoView, CardMechanicPanel, LevelUpEffect>();
    Types::Register<OpenCardsPacksScreen, OpenCardsPacksView, CardsPackAnimationController, CardPanelQuantity>();
    Types::Register<CardsPackConfirmPurchaseScreen, CardsPackConfirmPurchaseView, CardsPackPanel, AtLeastCardsPanel>();
}

}
