#pragma once

#include "game/state/cards/packs/CardsPack.h"

namespace com::Ostavel::Mirefold {

class CardsPacksModule;

/// Opens one kind of pack, as often as it is asked to. The size is fixed by where the player is when it is made.
class CardsPackController final : public Tracked {
public:
    CardsPackController(CardsPack& cardsPack, CardsPacksModule& context);

    CardsPacksModule& Context() const { return _context; }
    /// Has the pictures, the price, the chances and the guarantees.
    CardsPack& GetCardsPack() const { return _cardsPack; }
    const std::string& Key() const { return _cardsPack.Key(); }
    std::string Name() const;
    int Quantity() const { return _quantity; }

    /// Gives the player the drawn cards, commonest first, and saves. Nothing happens when there is no card to draw.
    CardQuantities OpenPack();
    /// Opens and pays, without testing the balance.
    CardQuantities Purchase();

    static inline Event<CardsPackController&> OnCardsPackOpen;

private:
    CardsPack& _cardsPack;
    CardsPacksModule& _context;
    int _quantity;
};

/// A pack and what came out of it, for the screen that reveals it.
struct OpenedPack {
    std::shared_ptr<CardsPackController> controller;
    CardQuantities cards;
};

}
