/*
 * Pairs a store product's id with a kind of promotion and the reward for it. Describe binds all
 * three to their stored names, and the getters only read them.
 */
#pragma once

#include "framework/core/rules/IReward.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

/// What a store promotion of a product gives.
class InAppPromotion {
public:
    enum class EPromotionType { RedeemCode, Preorder };

    static void Describe(Type<InAppPromotion>& type) {
        type.Field("productId", &InAppPromotion::_productId)
            .Field("promotionType", &InAppPromotion::_promotionType)
            .Field("reward", &InAppPromotion::_reward);
    }

    const std::string& ProductId() const { return _productId; }
    EPromotionType PromotionType() const { return _promotionType; }
    const std::shared_ptr<IReward>& Reward() const { return _reward; }

private:
    std::string _productId;
    EPromotionType _promotionType = EPromotionType::RedeemCode;
    // Null until it is set; copies of the pointer share one reward.
    std::shared_ptr<IReward> _reward;
};

}
