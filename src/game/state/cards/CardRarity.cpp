/*
 * Gives a rarity its translated name and derives the top level from the table of upgrade costs.
 * Loading fails without that table, so later readers use it unchecked.
 */
#include "game/state/cards/CardRarity.h"

#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"
#include "kit/audio/AudioEvent.h"

namespace com::Ostavel::Mirefold {

void CardRarity::Describe(Type<CardRarity>& type) {
    type.Field("iconSprite", &CardRarity::_iconSprite)
        .Field("frameSprite", &CardRarity::_frameSprite)
        .Field("backSprite", &CardRarity::_backSprite)
        .Field("textMaterial", &CardRarity::_textMaterial)
        .Field("newSoundEvent", &CardRarity::_newSoundEvent)
        .Field("levelUpgradeCurrencyCostEquation", &CardRarity::_levelUpgradeCurrencyCostEquation)
        .Field("isLegendary", &CardRarity::_isLegendary);
}

void CardRarity::OnLoad() {
    if (!_levelUpgradeCurrencyCostEquation)
        throw DataError("the rarity " + Key() + " has no upgrade costs");
    // The name is translated on each call and never stored, so views that show it need this signal
    // to ask again.
    Localization::OnLocalizeEvent.Subscribe(this, [this] { OnChange.Raise(); });
}

std::string CardRarity::Name() const {
    return Localization::Translate("Rarity_" + Key() + "_Name");
}

// One listed cost stands for one level: a table of five costs gives a top level of 5.
int CardRarity::MaxLevel() const {
    return static_cast<int>(_levelUpgradeCurrencyCostEquation->List().size());
}

}
