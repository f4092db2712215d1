/*
 * Binds the fields of a pack to their names in the content and builds its translated name.
 */
#include "game/state/cards/packs/CardsPack.h"

#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"

namespace com::Ostavel::Mirefold {

void CardsPack::Describe(Type<CardsPack>& type) {
    // The quantity equation starts out null and its getter dereferences it directly, so a pack
    // must be given one before its contents are worked out.
    type.Field("nameTerm", &CardsPack::_nameTerm)
        .Field("purchaseCost", &CardsPack::_purchaseCost)
        .Field("quantityEquation", &CardsPack::_quantityEquation)
        .Field("uniqueCards", &CardsPack::_uniqueCards)
        .Field("commonCardsChance", &CardsPack::_commonCardsChance)
        .Field("rareCardsChance", &CardsPack::_rareCardsChance)
        .Field("epicCardsChance", &CardsPack::_epicCardsChance)
        .Field("legendaryCardsChance", &CardsPack::_legendaryCardsChance)
        .Field("atLeastContainsRares", &CardsPack::_atLeastContainsRares)
        .Field("atLeastContainsEpics", &CardsPack::_atLeastContainsEpics)
        .Field("atLeastContainsLegendaries", &CardsPack::_atLeastContainsLegendaries)
        .Field("availableSets", &CardsPack::_availableSets)
        .Field("textMaterial", &CardsPack::_textMaterial)
        .Field("icon", &CardsPack::_icon)
        .Field("openIcon", &CardsPack::_openIcon)
        .Field("cardsPackPrefab", &CardsPack::_cardsPackPrefab);
}

std::string CardsPack::Name() const {
    // The key fills the placeholder first, and the result is then translated. With the default
    // term, a pack whose key is Wood looks up CardsPack_Wood_Name.
    return Localization::Translate(Format(_nameTerm, Key()));
}

}
