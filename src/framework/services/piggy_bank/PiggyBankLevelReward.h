/*
 * Turns a level index into a reward whose giving cracks the bank. The reward holds the module and
 * the index, and its controller reaches the bank through them on each call.
 */
#pragma once

#include "framework/core/rules/IReward.h"
#include "framework/services/piggy_bank/PiggyBankModule.h"

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

/// A level of the piggy bank, as the reward popup shows it. Taking the next level cracks the bank.
class PiggyBankLevelReward final : public IReward {
public:
    static void Describe(Type<PiggyBankLevelReward>& type);

    PiggyBankLevelReward() = default;
    PiggyBankLevelReward(PiggyBankModule& piggyBankModule, int levelIndex)
        : _piggyBankModule(&piggyBankModule), _levelIndex(levelIndex) {}

    std::shared_ptr<IRewardController> GetController() const override;

    PiggyBankModule& GetPiggyBankModule() const { return *_piggyBankModule; }
    int LevelIndex() const { return _levelIndex; }

private:
    // Null after the default constructor; it must be set before GetPiggyBankModule dereferences
    // it.
    PiggyBankModule* _piggyBankModule = nullptr;
    int _levelIndex = 0;
};

class PiggyBankLevelRewardController final : public RewardControllerOf<PiggyBankLevelReward> {
public:
    using RewardControllerOf::RewardControllerOf;

    PiggyBankLevel& GetPiggyBankLevel() const { return Bank().GetPiggyBankLevel(Reward().LevelIndex()); }

private:
    // With the bank at index 2, only a reward for index 3 cracks it. The float and the amount paid
    // are both ignored.
    void Give(float) override { Bank().Crack(Reward().LevelIndex()); }
    PiggyBankController& Bank() const { return Reward().GetPiggyBankModule().Controller(); }
};

}
