/*
 * Binds a level's stored fields and builds the keys that find its translated name and its sprites.
 */
#include "framework/services/piggy_bank/PiggyBankLevel.h"

#include "engine/content/Resources.h"
#include "engine/localization/Localization.h"

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {

void PiggyBankLevel::Describe(Type<PiggyBankLevel>& type) {
    type.Field("rewardMultiplier", &PiggyBankLevel::_rewardMultiplier).Field("className", &PiggyBankLevel::_className);
}

// A class name of "Gold" looks up "PiggyBank_Gold_Name"; the sprites go by the asset's name
// instead.
std::string PiggyBankLevel::Name() const {
    return Localization::Translate(Format("PiggyBank_{0}_Name", _className));
}

Sprite* PiggyBankLevel::Avatar() const {
    return Resources::Find<Sprite>(Key());
}

Sprite* PiggyBankLevel::NoticeIcon() const {
    return Resources::Find<Sprite>(Key() + "Icon");
}

}
