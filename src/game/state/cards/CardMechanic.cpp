/*
 * Turns a card's level into a number and adds it to the running totals that the module's
 * controller holds for one kind of effect. Setup has to come first, since the way to those totals
 * leads through the card. A level can be applied whole or as the single step that reaches it, and
 * both ways meet at the same sum.
 */
#include "game/state/cards/CardMechanic.h"

#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "game/state/cards/CardsModule.h"

namespace com::Ostavel::Mirefold {

void CardMechanic::Describe(Type<CardMechanic>& type) {
    type.Field("mechanic", &CardMechanic::_mechanic)
        .Field("targetIndex", &CardMechanic::_targetIndex)
        .Field("baseValue", &CardMechanic::_baseValue)
        .Field("levelIncrement", &CardMechanic::_levelIncrement)
        .Field("icon", &CardMechanic::_icon);
}

void CardMechanic::Setup(Card& card) {
    _card = &card;
}

Card* CardMechanic::GetCard() const {
    return _card;
}

std::string CardMechanic::Description() const {
    return Localization::Translate(fmt::format("Mechanic_{}_Description", NameOf(_mechanic)));
}

// Linear from level 1 on: a base of 0.5 and an increment of 0.25 give 0.5 + 2 * 0.25 = 1.0 at
// level 3. Level 0 needs its own case, or the formula would yield the base less one increment.
double CardMechanic::GetValue(std::uint8_t level) const {
    return level == 0 ? 0 : _baseValue + static_cast<float>(level - 1) * _levelIncrement;
}

void CardMechanic::Apply(std::uint8_t level) const {
    if (level > 0)
        Add(static_cast<float>(GetValue(level)));
}

// With that base of 0.5 and increment of 0.25, the upgrades to levels 1, 2 and 3 add 0.5, 0.25 and
// 0.25, which is the 1.0 of Apply(3). Calling both for the same level would count its step twice.
void CardMechanic::ApplyUpgrade(std::uint8_t level) const {
    if (level > 0)
        Add(level == 1 ? _baseValue : _levelIncrement);
}

void CardMechanic::Add(float value) const {
    CardEffects& effects = _card->Context().Controller();
    switch (_mechanic) {
    case EMechanic::GeneratorPowerMultiplier: return effects.AddGeneratorPowerMultiplier(value, _targetIndex);
    case EMechanic::GeneratorRateMultiplier: return effects.AddGeneratorRateMultiplier(value, _targetIndex);
    case EMechanic::GeneratorUpgradeCostMultiplier:
        return effects.AddGeneratorUpgradeCostMultiplier(value, _targetIndex);
    case EMechanic::GeneratorImprovesUpgradeCostMultiplier: return;
    case EMechanic::TapEventPowerMultiplier: return effects.AddTapEventPowerMultiplier(value, _targetIndex);
    case EMechanic::TapEventDurationIncrement: return effects.AddTapEventDurationIncrement(value, _targetIndex);
    case EMechanic::TapEventChanceIncrement: return effects.AddTapEventChanceIncrement(value, _targetIndex);
    case EMechanic::TapEventWaitDurationIncrement: return effects.AddTapEventWaitDurationIncrement(value, _targetIndex);
    // This effect and the next act on the game as a whole, so the target index is dropped.
    case EMechanic::OfflineRewardMultiplier: return effects.AddOfflineRewardMultiplier(value);
    case EMechanic::PrestigeSoftCurrencyIncrement: return effects.AddPrestigeRewardIncrement(value);
    }
}

}
