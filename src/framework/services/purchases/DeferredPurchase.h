#pragma once

#include "framework/core/rules/IReward.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

class InAppPurchaseProduct;

/// What to give, and where, when a purchase that is paid later arrives.
class DeferredPurchase {
public:
    /// A reward that is recorded must have a config form. No scenes means any.
    DeferredPurchase(InAppPurchaseProduct& product, std::shared_ptr<IReward> reward,
                     std::vector<std::string> scenes = {})
        : _product(&product), _reward(std::move(reward)), _scenes(std::move(scenes)) {}

    InAppPurchaseProduct& Product() const { return *_product; }
    const std::shared_ptr<IReward>& Reward() const { return _reward; }
    const std::vector<std::string>& Scenes() const { return _scenes; }
    bool CanBeTakenIn(std::string_view scene) const { return _scenes.empty() || std::ranges::count(_scenes, scene); }

private:
    InAppPurchaseProduct* _product;
    std::shared_ptr<IReward> _reward;
    std::vector<std::string> _scenes;
};

}
