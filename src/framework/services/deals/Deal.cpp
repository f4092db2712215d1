/*
 * Describes a deal's stored fields, formats its duration and answers on demand whether it is
 * unlocked.
 */
#include "framework/services/deals/Deal.h"

#include "kit/text/TimeFormatHelper.h"

namespace com::Ostavel::HalcyraFramework::inline Deals {

void Deal::Describe(Type<Deal>& type) {
    type.Field("iapProduct", &Deal::_iapProduct)
        .Field("dealDuration", &Deal::_dealDuration)
        .Field("unlockCondition", &Deal::_unlockCondition)
        .Field("reward", &Deal::_reward)
        .Field("thumbnail", &Deal::_thumbnail)
        .Field("value", &Deal::_value);
}

std::string Deal::DealDurationDescription() const {
    return TimeFormatHelper::FormatAsTime(static_cast<float>(_dealDuration));
}

bool Deal::IsUnlocked() const {
    if (!_unlockCondition)
        return true;
    // A controller is made for this one question: the result of Start is the answer, and Dispose
    // follows at once. Nothing is cached, so each call evaluates the condition anew.
    const auto condition = _unlockCondition->GetController();
    const bool isUnlocked = condition->Start();
    condition->Dispose();
    return isUnlocked;
}

}
