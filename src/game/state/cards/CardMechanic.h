#pragma once

#include "engine/content/Type.h"
#include <cstdint>

namespace com::Ostavel {
class Sprite;
}

namespace com::Ostavel::Mirefold {

class Card;

/// One effect of a card. Its value grows by the same step with every level.
class CardMechanic {
public:
    enum class EMechanic {
        GeneratorPowerMultiplier,
        GeneratorRateMultiplier,
        GeneratorUpgradeCostMultiplier,
        /// Has no effect.
        GeneratorImprovesUpgradeCostMultiplier,
        TapEventPowerMultiplier,
        TapEventDurationIncrement,
        TapEventChanceIncrement,
        TapEventWaitDurationIncrement,
        OfflineRewardMultiplier,
        PrestigeSoftCurrencyIncrement,
    };
    static constexpr int AllTargets = -1;

    static void Describe(Type<CardMechanic>& type);
    void Setup(Card& card);

    /// The card of the last setup; null before the first.
    Card* GetCard() const;
    EMechanic Mechanic() const { return _mechanic; }
    bool ActsOnGenerators() const { return _mechanic <= EMechanic::GeneratorUpgradeCostMultiplier; }
    /// Of a generator or a tap event.
    int TargetIndex() const { return _targetIndex; }
    Sprite* Icon() const { return _icon; }
    std::string Description() const;

    // The value, which is 0 at level 0.
    double BaseValue() const { return _baseValue; }
    float LevelIncrement() const { return _levelIncrement; }
    double GetValue(std::uint8_t level) const;

    // Acting on the game: with the whole value of a level, or with what reaching it has added.
    void Apply(std::uint8_t level) const;
    void ApplyUpgrade(std::uint8_t level) const;

private:
    void Add(float value) const;

    EMechanic _mechanic = EMechanic::GeneratorPowerMultiplier;
    int _targetIndex = AllTargets;
    float _baseValue = 0;
    float _levelIncrement = 0;
    Sprite* _icon = nullptr;
    Handle<Card> _card;
};

}
