#pragma once

#include "engine/core/Event.h"
#include "framework/core/rules/equations/TableEquations.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class AudioEvent;
class Sprite;
class TextStyle;
}

namespace com::Ostavel::Mirefold {

/// How rare a card is: how such cards look and sound, and what their upgrades cost.
class CardRarity final : public Asset {
public:
    static void Describe(Type<CardRarity>& type);
    void OnLoad() override;

    const std::string& Key() const { return AssetName(); }
    std::string Name() const;
    bool IsLegendary() const { return _isLegendary; }

    // Looks and sound.
    Sprite* IconSprite() const { return _iconSprite; }
    Sprite* FrameSprite() const { return _frameSprite; }
    Sprite* BackSprite() const { return _backSprite; }
    TextStyle* TextMaterial() const { return _textMaterial; }
    AudioEvent* NewSoundEvent() const { return _newSoundEvent; }

    // Upgrades.
    /// Where a card shows as full. It can still be upgraded, at the last listed cost.
    int MaxLevel() const;
    /// In hard currency, from `level` to the next.
    double GetUpgradeCurrencyCost(int level) const { return _levelUpgradeCurrencyCostEquation->Calc(level); }

    /// The name has changed with the language.
    Event<> OnChange;

private:
    Sprite* _iconSprite = nullptr;
    Sprite* _frameSprite = nullptr;
    Sprite* _backSprite = nullptr;
    TextStyle* _textMaterial = nullptr;
    AudioEvent* _newSoundEvent = nullptr;
    std::shared_ptr<ListEquation> _levelUpgradeCurrencyCostEquation;
    bool _isLegendary = false;
};

}
