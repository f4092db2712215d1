/*
 * Copies the purchases module's state into its save record and looks up a saved discount by key.
 * Fill takes the discounts and both purchase lists from the module, and GetDiscountByKey is what
 * the discounts' start uses to find an end time to resume. A list that is unset is treated as
 * holding nothing.
 */
#include "framework/services/purchases/InAppPurchasesSaveData.h"

#include "framework/core/time/TimeHelper.h"
#include "framework/services/purchases/InAppPurchasesModule.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

void InAppPurchasesSaveData::Fill(const InAppPurchasesModule& module) {
    if (module.DiscountsController().HasStarted()) {
        activeDiscounts.emplace();
        for (const DiscountController* discount : module.DiscountsController().GetCurrentDiscountsWithPersistence()) {
            const Discount& model = discount->Model();
            activeDiscounts->push_back({model.Key(), TimeHelper::RealTimeToTimestamp(model.EndTimer().EndTime())});
        }
    } else {
        // Before the discounts have started there is no live list to read, so the stored one is
        // carried over. Without this, a save made before the store connects would lose the running
        // discounts.
        const auto& persistence = module.Persistence();
        activeDiscounts =
            persistence.Provider().LoadData<InAppPurchasesSaveData>(persistence.Filename()).activeDiscounts;
    }

    const auto record = [](const std::vector<DeferredPurchase>& purchases, auto& into) {
        into.reset();
        for (const DeferredPurchase& purchase : purchases) {
            // The list is created with its first purchase, so with no purchases it stays unset
            // rather than empty.
            if (!into)
                into.emplace();
            const auto scenes = purchase.Scenes().empty() ? std::nullopt : std::optional(purchase.Scenes());
            into->push_back({purchase.Product().Key(), RewardConfig(purchase.Reward().get()), scenes});
        }
    };
    record(module.Controller().DeferredPurchases(), deferredPurchases);
    record(module.Controller().UntoldDeliveries(), untoldDeliveries);
}

std::optional<DiscountData> InAppPurchasesSaveData::GetDiscountByKey(std::string_view key) const {
    if (!activeDiscounts)
        return std::nullopt;
    const auto found = std::ranges::find(*activeDiscounts, key, &DiscountData::key);
    return found == activeDiscounts->end() ? std::nullopt : std::optional(*found);
}

}
