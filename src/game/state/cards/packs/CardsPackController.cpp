/*
 * Gives the player the contents of a pack. The number of copies is worked out once, in the
 * constructor, from the location at that moment. OpenPack lets a PackDraw choose the cards, adds
 * them to the player's stock, saves and then tells the listeners. Purchase wraps the same opening
 * in a SaveTransaction and takes the price afterwards.
 */
#include "game/state/cards/packs/CardsPackController.h"

#include "engine/localization/Localization.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/locations/PrestigeLocationsModule.h"
#include "game/state/cards/CardsModule.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include "game/state/cards/packs/PackDraw.h"

namespace com::Ostavel::Mirefold {

CardsPackController::CardsPackController(CardsPack& cardsPack, CardsPacksModule& context)
    : _cardsPack(cardsPack), _context(context) {
    const PrestigeLocationsModule* locations = context.GetPrestigeLocationsModule();
    // Without a locations module the equation is evaluated for location 0.
    const int location = locations ? locations->Manager().CurrentLocationIndex() : 0;
    _quantity = Saturate<int>(cardsPack.QuantityEquation().Calc(location));
}

std::string CardsPackController::Name() const {
    return Localization::Translate("CardsPack_" + Key() + "_Name");
}

CardQuantities CardsPackController::OpenPack() {
    const CardQuantities cards = PackDraw(_cardsPack, _context.Settings()).Draw(_quantity);
    if (cards.empty())
        return cards;
    for (const auto& [model, copies] : cards) {
        Card& card = *model->Controller();
        // The sum is made in double, so a large stock plus the new copies cannot overflow int
        // before it is narrowed.
        card.SetQuantity(Saturate<int>(static_cast<double>(card.Quantity()) + copies));
    }
    _context.GetCardsModule().SaveAsync();
    OnCardsPackOpen.Raise(*this);
    return cards;
}

CardQuantities CardsPackController::Purchase() {
    // The cards and the price.
    SaveTransaction purchase;
    const CardQuantities cards = OpenPack();
    // A draw without cards costs nothing.
    if (!cards.empty()) {
        CurrencyController& currency = *_context.Settings().PurchaseCurrency();
        currency.Substract(_cardsPack.PurchaseCost());
        currency.Context()->Persistence().SaveAsync();
    }
    return cards;
}

}
