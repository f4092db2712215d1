#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "framework/services/purchases/IInAppPurchasesProvider.h"
#include "game/state/Framework.h"

#include <deque>

namespace com::Ostavel::HalcyraFramework::inline PiggyBank {
class PiggyBankModule;
}

namespace com::Ostavel::Mirefold {

class DeferredInAppPurchaseCompletedView;
class EconomyView;
class InAppPurchaseResponseView;
class RewardView;

/// Says what to give when the payment comes in later; see `InAppPurchaseProduct::GetDeferredPurchase`.
using GetDeferredPurchaseEventHandler = std::function<DeferredPurchase(InAppPurchaseProduct&)>;

/// Whatever in the scene finishes the road map's late purchases, and confirms them to the store.
class IRoadMapPurchases {
public:
    virtual ~IRoadMapPurchases() = default;

    virtual void DeferedPurchase(std::shared_ptr<IPurchase> purchase) = 0;
};

/// The way screens buy store products, and the way purchases that the store delivers later are paid out: one at a
/// time, each when no screen is open.
class InAppPurchaseView : public Behaviour {
public:
    using EndCallback = std::function<void(bool success)>;

    static void Describe(Type<InAppPurchaseView>& type);

    InAppPurchasesModule& GetInAppPurchasesModule() const { return *_inAppPurchasesModule; }

    /// Calls back once, with true when the caller is now to give the goods; a failure or a pending payment shows its
    /// own popup. Only a CreateOnPurchase product needs the getter. Both run even when the selling screen is gone, so
    /// they must carry what they need and hold the screen by a Handle.
    void Purchase(const ProductData& product, EndCallback iapEndCallback,
                  GetDeferredPurchaseEventHandler getDeferredPurchaseCallback);

private:
    /// Pays a late purchase, and gives what there is to show for it.
    using Payout = std::function<std::shared_ptr<IRewardController>()>;

    void Start() override;
    void Init();

    void CheckDeferredReward(const std::shared_ptr<IPurchase>& purchase);
    bool IsPending(const std::shared_ptr<IPurchase>& purchase) const;
    /// Empty for a purchase that cannot be paid in this scene.
    Payout PayoutOf(const IPurchase& purchase) const;
    std::shared_ptr<IRewardController> CrackPiggyBank() const;
    Routine PayWaitingPurchases();
    Routine ProcessDeferredPurchase(std::shared_ptr<IPurchase> purchase);

    InAppPurchasesModule* _inAppPurchasesModule = nullptr;
    PiggyBankModule* _piggyBankModule = nullptr;
    Handle<EconomyView> _economyView;
    Handle<InAppPurchaseResponseView> _inAppPurchaseResponseView;
    Handle<DeferredInAppPurchaseCompletedView> _deferredInAppPurchaseCompletedView;
    Handle<RewardView> _rewardView;

    std::vector<std::shared_ptr<IPurchase>> _routed;
    std::deque<std::shared_ptr<IPurchase>> _waiting;
    RoutineHandle _paying;
};

}
