#pragma once

#include "engine/content/Type.h"
#include "engine/render/Sprite.h"

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

/// One level of the piggy bank: its bonus and its look.
class PiggyBankLevel final : public Asset {
public:
    static void Describe(Type<PiggyBankLevel>& type);

    const std::string& Key() const { return AssetName(); }
    /// What reaching this level adds to the payout multiplier.
    float RewardMultiplier() const { return _rewardMultiplier; }

    /// A pattern whose {0} takes the level's number.
    std::string Name() const;
    // The sprites named after the key, and after the key and "Icon"; null when there is none.
    Sprite* Avatar() const;
    Sprite* NoticeIcon() const;

private:
    float _rewardMultiplier = 0;
    std::string _className;
};

}
