#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "framework/core/rules/ICondition.h"
#include "framework/services/purchases/InAppPurchaseProduct.h"

namespace com::Ostavel::HalcyraFramework::inline Deals {

/// A special offer: a bundle of rewards for one store product, for a limited time.
class Deal final : public Asset {
public:
    static void Describe(Type<Deal>& type);

    const std::string& Key() const { return AssetName(); }
    InAppPurchaseProduct& IapProduct() const { return *_iapProduct; }
    const std::shared_ptr<IReward>& Reward() const { return _reward; }

    /// In seconds; 0 or less means without end.
    int DealDuration() const { return _dealDuration; }
    std::string DealDurationDescription() const;
    /// Null when it is always in the draw.
    ICondition* UnlockCondition() const { return _unlockCondition.get(); }
    bool IsUnlocked() const;

    // How it is shown.
    Sprite* Thumbnail() const { return _thumbnail; }
    /// The advertised value.
    int Value() const { return _value; }
    /// The template named after the key and "DealPanel"; empty when there is none.
    Prefab DealPanelPrefab() const { return Prefab::Find(Key() + "DealPanel"); }

private:
    InAppPurchaseProduct* _iapProduct = nullptr;
    int _dealDuration = 86400;
    std::shared_ptr<ICondition> _unlockCondition;
    std::shared_ptr<IReward> _reward;
    Sprite* _thumbnail = nullptr;
    int _value = 0;
};

}
