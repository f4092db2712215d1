/*
 * Shows one guarantee of a pack as the rarity's icon and name beside a count, so that a quantity
 * of 2 reads "x2", with the count drawn in the rarity's own text style.
 */
#include "game/screens/collection/packs/AtLeastCardsPanel.h"

#include "engine/scene/Prefab.h"
#include "game/state/cards/CardRarity.h"

namespace com::Ostavel::Mirefold {

void AtLeastCardsPanel::Describe(Type<AtLeastCardsPanel>& type) {
    type.Extends<Behaviour>()
        .Field("rarityImage", &AtLeastCardsPanel::_rarityImage)
        .Field("rarityQuantity", &AtLeastCardsPanel::_rarityQuantity)
        .Field("rarityName", &AtLeastCardsPanel::_rarityName);
}

void AtLeastCardsPanel::Initialize(const CardRarity& rarity, int quantity) {
    _rarityImage->SetSprite(rarity.IconSprite());
    _rarityQuantity->SetStyle(rarity.TextMaterial());
    _rarityQuantity->SetText(Format("x{0}", quantity));
    _rarityName->SetText(rarity.Name());
}

}
