#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace com::Ostavel::Mirefold {

class CardMechanic;

/// One effect of a card: its value now and, when the card can be upgraded, what the next level adds.
class CardMechanicPanel : public Behaviour {
public:
    static void Describe(Type<CardMechanicPanel>& type);

    /// Follows the card's level from now on.
    void Init(const CardMechanic& cardMechanic);
    void UpdateMechanicValues();
    /// As a percentage or a time, by the kind of effect.
    std::string GetFormattedPowerValue(double value) const;

private:
    Handle<Image> _iconImage;
    Handle<Text> _descriptionText;
    Handle<Text> _powerText;

    const CardMechanic* _cardMechanic = nullptr;
};

}
