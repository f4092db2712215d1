#pragma once

#include "framework/core/modules/Module.h"
#include "framework/production/economy/CurrencyController.h"
#include "game/state/cards/packs/CardsPackController.h"

namespace com::Ostavel::HalcyraFramework::inline Prestige {
class PrestigeLocationsModule;
}

namespace com::Ostavel::Mirefold {

class CardsModule;

/// A collection's packs, the four rarities they draw, and the currency they are sold for.
class CardsPacksSettings final : public Asset {
public:
    static void Describe(Type<CardsPacksSettings>& type);

    CardRarity* CommonRarity() const { return _commonRarity; }
    CardRarity* RareRarity() const { return _rareRarity; }
    CardRarity* EpicRarity() const { return _epicRarity; }
    CardRarity* LegendaryRarity() const { return _legendaryRarity; }
    CurrencyController* PurchaseCurrency() const { return _purchaseCurrency; }

    const std::vector<CardsPack*>& CardsPacks() const { return _cardsPack; }
    CardsPack* GetCardsPack(std::string_view key) const;

private:
    CardRarity* _commonRarity = nullptr;
    CardRarity* _rareRarity = nullptr;
    CardRarity* _epicRarity = nullptr;
    CardRarity* _legendaryRarity = nullptr;
    CurrencyController* _purchaseCurrency = nullptr;
    std::vector<CardsPack*> _cardsPack;
};

/// Ties packs to the collection they fill. It has no state of its own.
class CardsPacksModule final : public Module {
public:
    static void Describe(Type<CardsPacksModule>& type);

    CardsPacksSettings& Settings() const { return *_settings; }
    CardsModule& GetCardsModule() const { return *_cardsModule; }
    /// Null where packs do not grow with the location.
    PrestigeLocationsModule* GetPrestigeLocationsModule() const { return _prestigeLocationsModule; }

    /// Opens a pack that the player has won. Showing it is up to the caller.
    OpenedPack Open(CardsPack& pack);

private:
    CardsPacksSettings* _settings = nullptr;
    CardsModule* _cardsModule = nullptr;
    PrestigeLocationsModule* _prestigeLocationsModule = nullptr;
};

}
