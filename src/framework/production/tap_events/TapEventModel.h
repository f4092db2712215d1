#pragma once

#include "engine/render/Sprite.h"
#include "framework/core/rules/ICondition.h"
#include "framework/production/economy/CurrencyController.h"
#include "kit/audio/AudioEvent.h"

namespace com::Ostavel::HalcyraFramework::inline TapEvents {

/// What cards add to one tap event.
struct TapEventModifiers {
    double powerMultiplier = 1;
    float chanceIncrement = 0;
    float durationIncrement = 0;
    float waitDurationIncrement = 0;
};

/// One kind of tapping game: what it pays, how often it comes, and the player's figures for it.
class TapEventModel : public Asset {
public:
    enum class ETapEventType {
        /// A tap is worth `TapFactor` seconds of income.
        SoftCurrencyIncome,
        /// A tap wins one unit with the probability `TapFactor`.
        HardCurrencyChance,
    };

    static void Describe(Type<TapEventModel>& type);
    /// Forgets the modifiers and the player's figures.
    void Init();

    const std::string& Key() const { return AssetName(); }
    const std::string& AnalyticsKey() const { return _analyticsKey; }

    // The prize.
    ETapEventType GetType() const { return _type; }
    CurrencyController* Currency() const { return _currency; }
    double TapFactor() const { return _modifiers.powerMultiplier * _tapFactor; }
    float VideoRewardMultiplier() const { return _videoRewardMultiplier; }

    // When it comes, and for how many seconds.
    ICondition* UnlockCondition() const { return _unlockCondition.get(); }
    float Chance() const { return _chance + _modifiers.chanceIncrement; }
    float FirstEventWaitDuration() const { return _firstEventWaitDuration; }
    float WaitDuration() const { return _waitDuration + _modifiers.waitDurationIncrement; }
    float EventDuration() const { return _eventDuration + _modifiers.durationIncrement; }

    // For cards.
    void ImprovePowerMultiplier(double multiplier) { _modifiers.powerMultiplier *= multiplier; }
    void ImproveChanceIncrement(float increment) { _modifiers.chanceIncrement += increment; }
    void ImproveEventDurationIncrement(float increment) { _modifiers.durationIncrement += increment; }
    void ImproveWaitDurationIncrement(float increment) { _modifiers.waitDurationIncrement += increment; }

    // The player's figures, which only ever rise.
    /// The most taps in one play.
    int Record() const { return _record; }
    void SetRecord(int taps) { _record = std::max(_record, taps); }
    int Played() const { return _played; }
    void SetPlayed(int plays) { _played = std::max(_played, plays); }

    // Texts. A special event has its own, under "SpecialEvent/".
    std::string Name() const { return Translate("Name"); }
    std::string Description() const { return Translate("Description"); }
    std::string Info() const { return Translate("Info"); }
    std::string Sentence() const { return Translate("Sentence"); }
    std::string RewardTitle() const { return Translate("RewardTitle"); }
    /// The game's state supplies the answer.
    static inline std::function<bool()> IsSpecialEvent = [] { return false; };

    // Looks and sound.
    Sprite* CharacterSprite() const { return _characterSprite; }
    Sprite* NoticeIcon() const { return _noticeIcon; }
    AudioEvent* HitSoundEvent() const { return _hitSoundEvent; }
    /// The identifier of its tapping screen, as a member of the shell's enumeration.
    template <class EScreen>
    EScreen Screen() const {
        return Read<EScreen>(_screen);
    }

private:
    std::string Translate(std::string_view text) const;

    ETapEventType _type = ETapEventType::SoftCurrencyIncome;
    CurrencyController* _currency = nullptr;
    float _videoRewardMultiplier = 2;
    std::shared_ptr<ICondition> _unlockCondition;
    float _tapFactor = 0;
    float _chance = 0;
    float _firstEventWaitDuration = 0;
    float _waitDuration = 0;
    float _eventDuration = 0;
    std::string _analyticsKey;
    Sprite* _characterSprite = nullptr;
    Sprite* _noticeIcon = nullptr;
    AudioEvent* _hitSoundEvent = nullptr;
    Data _screen;

    TapEventModifiers _modifiers;
    int _record = 0;
    int _played = 0;
};

}
