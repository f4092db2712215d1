#pragma once

#include "engine/core/Routines.h"
#include "engine/ui/Image.h"
#include "kit/widgets/MenuGroup.h"

namespace com::Ostavel::Mirefold {

class CardsScreen;
class CardsSet;
class InteractableCardPanel;

/// One set in the collection: its legendary card in the place of honour, and the others in rows below.
class CardsSetPanel : public MenuGroup {
public:
    static void Describe(Type<CardsSetPanel>& type);

    /// Adds one tile a frame.
    Routine Setup(const CardsScreen& screen, const CardsSet& cardsSet);

    const CardsSet& GetCardsSet() const { return *_cardsSet; }
    Node& CardsContainer() const { return *_cardsContainer; }

private:
    /// How much of the set has been found, or what unlocks it.
    std::string Caption() const;

    Handle<Node> _cardsContainer;
    Handle<InteractableCardPanel> _legendaryCardPanel;
    Handle<Image> _emblemImage;
    Handle<Text> _captionText;

    const CardsSet* _cardsSet = nullptr;
};

}
