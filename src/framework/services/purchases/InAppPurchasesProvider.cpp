/*
 * Takes a store purchase from its start to a saved and confirmed delivery. An awaited purchase
 * runs through BeginPurchase, HandOver and WaitAndEndPurchase into Deliver; one that arrives
 * unasked goes through AddPendingPurchase and CompletePurchase into the same Deliver. There the
 * reward, the transaction id and the bookkeeping form one change, and the store is told only after
 * it has landed. Rewards taken stay in _untold, also across starts, until Tell forgets them and
 * announces their landing.
 */
#include "framework/services/purchases/InAppPurchasesProvider.h"

#include "framework/core/log/Log.h"
#include "framework/core/persistence/PersistenceManager.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/persistence/WaitingSaves.h"
#include "framework/services/purchases/InAppPurchasesModule.h"
#include "platform/files/DataFolder.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

void InAppPurchasesProvider::Setup(InAppPurchasesModule& context) {
    _context = &context;
    _delivered.Load(DataFolder::Path() / "DeliveredPurchases.gd");
    const auto restore = [&](const auto& recorded, std::vector<DeferredPurchase>& into) {
        into.clear();
        if (!recorded)
            return;
        for (const DeferredPurchaseData& data : *recorded) {
            InAppPurchaseProduct* product = context.Settings().GetProductByKey(data.key);
            // An entry whose product is not in the catalogue, or whose reward throws while it is
            // rebuilt, is skipped without losing the rest.
            if (!product)
                continue;
            try {
                into.emplace_back(*product, data.reward.Get(), data.scenes.value_or(std::vector<std::string>()));
            } catch (const std::exception& error) {
                Log::Warn("The deferred purchase of {0} cannot be restored: {1}", data.key, error.what());
            }
        }
    };
    restore(context.Persistence().Data().deferredPurchases, _deferredPurchases);
    restore(context.Persistence().Data().untoldDeliveries, _untold);
}

void InAppPurchasesProvider::Init() {
    _isConnected ? OnConnect.Raise() : Connect();
}

void InAppPurchasesProvider::BindCatalog() {
    _isConnected = true;
    for (InAppPurchaseProduct* product : _context->Settings().ProductsCatalog())
        product->Init();
}

void InAppPurchasesProvider::Refuse(const ProductData& productData, EInAppPurchaseError error) {
    // Raised within the call and without touching the running purchase's state, so refusing a
    // second purchase leaves the first one going.
    OnInAppPurchaseEnd.Raise({productData.Id(), EInAppPurchaseState::Error, error});
}

bool InAppPurchasesProvider::RefuseIfBusy(const ProductData& productData) {
    if (!_inAppPurchasing)
        return false;
    Log::Notice("Another purchase on course!!!");
    Refuse(productData, EInAppPurchaseError::PurchaseOnCourse);
    return true;
}

bool InAppPurchasesProvider::BeginPurchase(const ProductData& productData, std::optional<DeferredPurchase> record) {
    _runningRecord.reset();
    if (record && record->Reward()) {
        const std::shared_ptr<IReward> reward = record->Reward();
        AddDeferredPurchase(std::move(*record));
        if (WaitingSaves::Find(_context->Persistence().Filename())) {
            Log::Error("The record of a purchase of {0} waits for the disk, so the store is not asked",
                       productData.Id());
            Forget(reward);
            Refuse(productData, EInAppPurchaseError::StoreDiskFailed);
            return false;
        }
        _runningRecord = reward;
    }
    _inAppPurchasing = true;
    _awaitedProductId = productData.Id();
    return true;
}

/// Without a listener the delivery stays pending with the store, which offers it again at the next start.
bool InAppPurchasesProvider::HandOver(InAppPurchaseResult result, Callback confirm) {
    if (!OnInAppPurchaseEnd.HasSubscribers()) {
        Log::Warn("Player ordered a purchase, but nobody is listening for a response");
        _inAppPurchasing = false;
        _awaitedProductId.reset();
        // Only the link to the running purchase goes. The saved record stays in
        // _deferredPurchases, where CompletePurchase can find it when the store offers the order
        // again.
        _runningRecord.reset();
        return false;
    }
    Log::Notice("Processing purchase...");
    WaitAndEndPurchase(std::move(result), std::move(confirm));
    return true;
}

void InAppPurchasesProvider::WaitAndEndPurchase(InAppPurchaseResult result, Callback confirm) {
    // From here IsAwaited is false, so a further answer for this product is not taken for this
    // purchase, while _inAppPurchasing still holds off a new one.
    _awaitedProductId.reset();
    // The store holds an order of this product that is paid for: only its saving is still to come.
    if (result.Error() == EInAppPurchaseError::ExistingPurchasePending && IsUnsaved(result.ProductId()))
        result = {result.ProductId(), EInAppPurchaseState::Error, EInAppPurchaseError::Unsaved};
    Routines::OnNextFrame(this, [this, result, confirm, record = std::exchange(_runningRecord, nullptr)] {
        const auto end = [&](const InAppPurchaseResult& ending) {
            Diagnostics::Guarded([&] { OnInAppPurchaseEnd.Raise(ending); });
        };
        if (!result.IsComplete()) {
            // A deferred ending keeps the record, since the payment may still come through and its
            // delivery needs the reward.
            if (result.State() == EInAppPurchaseState::Error && record)
                Forget(record);
            end(result);
        } else if (!Deliver(
                       result.ProductId(), result.TransactionId(), [&] { end(result); }, record, confirm)) {
            // Deliver has not run its callback in this case, so the buyer hears of the purchase
            // once, as Unsaved, and the record is kept for the delivery to come.
            end({result.ProductId(), EInAppPurchaseState::Error, EInAppPurchaseError::Unsaved});
        }
        // Cleared after the listeners return, so RefuseIfBusy still refuses a purchase they start
        // from within.
        _inAppPurchasing = false;
        Log::Notice("Purchase completed!");
    }).Unpausable();
}

bool InAppPurchasesProvider::Deliver(const std::string& productId, const std::string& transactionId,
                                     const Callback& take, const std::shared_ptr<IReward>& record, Callback confirm) {
    // An empty transaction id cannot tell one delivery from another, so it is not marked as
    // delivered.
    const bool keeps = KeepsDeliveries() && !transactionId.empty();
    // A reward that could never be saved would be given, and confirmed, for nothing.
    if (keeps && !PersistenceManagerBase::CanAllLand({_delivered.File()})) {
        Log::Error("The saves cannot land, so the delivery of {0} waits with the store", transactionId);
        // Makes IsUnsaved true for the product, though nothing has been taken yet.
        _unsaved.emplace(transactionId, productId);
        return false;
    }
    {
        // Saves made from here to Commit belong to one change, so that the reward, its transaction
        // mark and the removal of the record reach the disk together.
        SaveTransaction change;
        if (take)
            Diagnostics::Guarded(take);
        Diagnostics::Guarded([&] { OnPurchaseDelivered.Raise(productId); });
        // What it gave is told once it has landed, by this session or by the start that finishes its change.
        const std::shared_ptr<IReward> given = RewardOf(productId, record);
        InAppPurchaseProduct* product = _context->Settings().GetProductByProductId(productId);
        if (given && product) {
            _untold.emplace_back(*product, given);
            // One entry per delivery, repeated rewards included: two deliveries of the same
            // catalogue reward add it twice, and Tell removes one each time.
            _landing.push_back(given);
            _context->Persistence().Save();
        }
        if (record)
            Forget(record);
        if (keeps)
            _delivered.Add(transactionId);
        // Registered before Commit, so that it is in place when the change lands. Only the first
        // part is tied to this provider's lifetime; confirm does not depend on it.
        SaveTransaction::AfterLanding(
            [confirm = std::move(confirm), saved = WhileAlive(this, [this, transactionId, given] {
                                               _unsaved.erase(transactionId);
                                               if (given)
                                                   Tell(given);
                                           })] {
                saved();
                if (confirm)
                    confirm();
            });
        // A commit that has not landed still returns true below: the reward is already taken, and
        // the entry in _unsaved lasts until the change lands.
        if (!change.Commit()) {
            Log::Warn("The delivery of {0} is taken, and is confirmed once it is saved", transactionId);
            _unsaved.emplace(transactionId, productId);
        }
    }
    return true;
}

std::shared_ptr<IReward> InAppPurchasesProvider::RewardOf(const std::string& productId,
                                                          const std::shared_ptr<IReward>& record) const {
    if (record)
        return record;
    InAppPurchaseProduct* product = _context->Settings().GetProductByProductId(productId);
    // In the other two modes a screen decides the reward, so without a record there is nothing to
    // announce after landing.
    if (!product || product->DeferredPurchaseMode() != InAppPurchaseProduct::EDeferredPurchaseMode::Configure)
        return nullptr;
    return product->GetDeferredPurchase().Reward();
}

void InAppPurchasesProvider::Tell(const std::shared_ptr<IReward>& reward) {
    const auto untold = std::ranges::find(_untold, reward, &DeferredPurchase::Reward);
    if (untold == _untold.end())
        return;
    // Told once it is forgotten on the disk, so that no later start tells of it again.
    SaveTransaction forget;
    SaveTransaction::AfterLanding(WhileAlive(this, [this, told = *untold] {
        Diagnostics::Guarded([&] { OnDeliveryLanded.Raise(told.Product(), told.Reward()); });
    }));
    _untold.erase(untold);
    // A product of the catalogue gives the same reward each time: one delivery of it has landed.
    if (const auto landing = std::ranges::find(_landing, reward); landing != _landing.end())
        _landing.erase(landing);
    _context->Persistence().Save();
}

void InAppPurchasesProvider::TellUntoldDeliveries() {
    // Those of this session wait for their changes to land.
    std::vector<std::shared_ptr<IReward>> landing = _landing;
    // Collected first because Tell erases from _untold, which must not happen while the loop walks
    // it. With A restored from the save and B taken in this session and still in _landing, only A
    // is told.
    std::vector<std::shared_ptr<IReward>> landed;
    for (const DeferredPurchase& untold : _untold) {
        if (const auto ofThisSession = std::ranges::find(landing, untold.Reward()); ofThisSession != landing.end())
            landing.erase(ofThisSession);
        else
            landed.push_back(untold.Reward());
    }
    for (const std::shared_ptr<IReward>& reward : landed)
        Tell(reward);
}

void InAppPurchasesProvider::Forget(const std::shared_ptr<IReward>& record) {
    // Matches the reward object itself, not an equal one; a reward that is not recorded causes no
    // save.
    const auto recorded = std::ranges::find(_deferredPurchases, record, &DeferredPurchase::Reward);
    if (recorded == _deferredPurchases.end())
        return;
    _deferredPurchases.erase(recorded);
    _context->Persistence().Save();
}

void InAppPurchasesProvider::AddPendingPurchase(std::shared_ptr<IPurchase> purchase) {
    Log::Notice("Player is not purchasing: added to pending purchases");
    // Stays listed until CompletePurchase takes it; the announcement alone delivers nothing.
    _pendingPurchases.push_back(purchase);
    Routines::OnNextFrame(this, [purchase, listeners = OnDeferredInAppPurchaseReceive] {
        listeners.Raise(purchase);
    }).Unpausable();
}

void InAppPurchasesProvider::CompletePurchase(std::shared_ptr<IPurchase> purchase, const Callback& take) {
    RemovePendingPurchase(purchase);
    // Either store id of the entry matches, so a record is found whether the main or the discount
    // product was bought. With several records, the first in the list is used.
    const auto recorded = std::ranges::find_if(_deferredPurchases, [&](const DeferredPurchase& deferred) {
        return deferred.Product().FindProductData(purchase->ProductId());
    });
    const std::shared_ptr<IReward> record = recorded == _deferredPurchases.end() ? nullptr : recorded->Reward();
    // The lambda holds on to the purchase, which has left the pending list, until the change lands
    // and the store can be told.
    Deliver(purchase->ProductId(), purchase->Process().TransactionId(), take, record,
            [purchase] { purchase->Complete(); });
}

void InAppPurchasesProvider::AddDeferredPurchase(DeferredPurchase purchase) {
    _deferredPurchases.push_back(std::move(purchase));
    _context->Persistence().Save();
}

bool InAppPurchasesProvider::IsUnsaved(std::string_view productId) const {
    // The map is keyed by transaction, so with T1 and T2 both waiting for one product, the answer
    // stays true until both are erased.
    return std::ranges::any_of(_unsaved, [&](const auto& unsaved) { return unsaved.second == productId; });
}

std::optional<DeferredPurchase> InAppPurchasesProvider::GetDeferredPurchase(const InAppPurchaseProduct& product) const {
    for (const DeferredPurchase& deferred : _deferredPurchases) {
        // Matched by the catalogue object's address; the caller gets a copy of the first match.
        if (&deferred.Product() == &product)
            return deferred;
    }
    return std::nullopt;
}

}
