#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace com::Ostavel::Mirefold {

class CardRarity;

/// A pack's promise of at least so many cards of one rarity.
class AtLeastCardsPanel : public Behaviour {
public:
    static void Describe(Type<AtLeastCardsPanel>& type);

    void Initialize(const CardRarity& rarity, int quantity);

private:
    Handle<Image> _rarityImage;
    Handle<Text> _rarityQuantity;
    Handle<Text> _rarityName;
};

}
