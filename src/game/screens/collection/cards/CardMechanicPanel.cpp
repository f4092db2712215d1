/*
 * Shows one of a card's mechanics with its icon, description and power. Init may be called again
 * for another mechanic and moves the level subscription along with it, after which a level change
 * rewrites only the power text. How a number is written, as a percentage or as a time, depends on
 * the kind of mechanic.
 */
#include "game/screens/collection/cards/CardMechanicPanel.h"

#include "engine/scene/Prefab.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "game/state/cards/Card.h"

namespace com::Ostavel::Mirefold {

void CardMechanicPanel::Describe(Type<CardMechanicPanel>& type) {
    type.Extends<Behaviour>()
        .Field("iconImage", &CardMechanicPanel::_iconImage)
        .Field("descriptionText", &CardMechanicPanel::_descriptionText)
        .Field("powerText", &CardMechanicPanel::_powerText);
}

void CardMechanicPanel::Init(const CardMechanic& cardMechanic) {
    // Without this the panel would still answer to its former card, or be subscribed twice when
    // given the same card again.
    if (_cardMechanic)
        _cardMechanic->GetCard()->OnLevelChange.Unsubscribe(this, &CardMechanicPanel::UpdateMechanicValues);
    _cardMechanic = &cardMechanic;
    _iconImage->SetSprite(cardMechanic.Icon());
    _descriptionText->SetText(cardMechanic.Description());
    UpdateMechanicValues();
    cardMechanic.GetCard()->OnLevelChange.Subscribe(this, &CardMechanicPanel::UpdateMechanicValues);
}

void CardMechanicPanel::UpdateMechanicValues() {
    const Card& card = *_cardMechanic->GetCard();
    // A card the player lacks is shown with its power at level 1.
    std::string power = GetFormattedPowerValue(_cardMechanic->GetValue(card.IsOwned() ? card.Level() : 1));
    // When an upgrade is possible, the gain per level goes on a smaller green line above the
    // present value.
    if (card.IsOwned() && card.CanUpgrade())
        power = Format(R"(<size=32><color=#00a06c><sprite name="Upgrade" color=#00a06c>{1}</color></size><br>{0})",
                       power, GetFormattedPowerValue(_cardMechanic->LevelIncrement()));
    _powerText->SetText(power);
}

std::string CardMechanicPanel::GetFormattedPowerValue(double value) const {
    // Values are fractions, so 0.25 is formatted as 25 percent.
    const auto percentage = [&] { return BigNumbersHelper::FormatWithSuffix(value * 100) + "%"; };
    // The sign is dropped here and put back by the cases below: a wait change of -30 becomes a
    // minus and the time for 30 seconds.
    const auto time = [&] { return BigNumbersHelper::FormatAsTime(static_cast<float>(std::abs(value))); };

    using enum CardMechanic::EMechanic;
    switch (_cardMechanic->Mechanic()) {
    case GeneratorPowerMultiplier:
    case TapEventPowerMultiplier:
    case TapEventChanceIncrement:
    case OfflineRewardMultiplier:
    case PrestigeSoftCurrencyIncrement: return "+" + percentage();
    case GeneratorRateMultiplier:
    case GeneratorUpgradeCostMultiplier: return percentage();
    case TapEventDurationIncrement: return "+" + time();
    case TapEventWaitDurationIncrement: return (value < 0 ? "-" : "") + time();
    case GeneratorImprovesUpgradeCostMultiplier: break;
    }
    // Reached by the mechanic that breaks out of the switch, which leaves its power text empty.
    return {};
}

}
