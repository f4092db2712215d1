/*
 * Names the fields of the settings and the module for their type descriptions, finds packs by key
 * and opens packs that were won.
 */
#include "game/state/cards/packs/CardsPacksModule.h"

#include "framework/production/locations/PrestigeLocationsModule.h"
#include "game/state/FindByKey.h"
#include "game/state/cards/CardsModule.h"

namespace com::Ostavel::Mirefold {

void CardsPacksSettings::Describe(Type<CardsPacksSettings>& type) {
    type.Field("commonRarity", &CardsPacksSettings::_commonRarity)
        .Field("rareRarity", &CardsPacksSettings::_rareRarity)
        .Field("epicRarity", &CardsPacksSettings::_epicRarity)
        .Field("legendaryRarity", &CardsPacksSettings::_legendaryRarity)
        .Field("purchaseCurrency", &CardsPacksSettings::_purchaseCurrency)
        .Field("cardsPack", &CardsPacksSettings::_cardsPack);
}

// CardsPackRewardConfig::Get relies on null for a key that no pack here has.
CardsPack* CardsPacksSettings::GetCardsPack(std::string_view key) const {
    return FindByKey(_cardsPack, key);
}

void CardsPacksModule::Describe(Type<CardsPacksModule>& type) {
    // The locations module alone is optional; without it CardsPackController computes its size for
    // location 0.
    type.Field("settings", &CardsPacksModule::_settings)
        .Field("cardsModule", &CardsPacksModule::_cardsModule)
        .Optional("prestigeLocationsModule", &CardsPacksModule::_prestigeLocationsModule);
}

OpenedPack CardsPacksModule::Open(CardsPack& pack) {
    // A new controller for each opening, so the size follows the current location. It is shared
    // because the result carries it on to the caller.
    const auto controller = std::make_shared<CardsPackController>(pack, *this);
    return {controller, controller->OpenPack()};
}

}
