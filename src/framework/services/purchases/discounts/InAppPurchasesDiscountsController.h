#pragma once

#include "framework/services/purchases/discounts/DiscountController.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

/// Runs all the discounts from the moment the store connects, and tells each catalogue entry which one covers it.
class InAppPurchasesDiscountsController final : public Tracked {
public:
    explicit InAppPurchasesDiscountsController(InAppPurchasesModule& context);

    bool HasStarted() const { return _hasStarted; }
    /// The active ones, in the settings' order.
    std::vector<DiscountController*> GetCurrentDiscounts() const;
    /// Of those, the ones that began by a condition.
    std::vector<DiscountController*> GetCurrentDiscountsWithPersistence() const;

    /// Stops the discounts and uncovers the catalogue.
    void Dispose();

    /// Not raised for what is active already when the module initializes.
    Event<DiscountController&> OnDiscountBegin;
    Event<DiscountController&> OnDiscountEnd;

private:
    void Init();
    void AddDiscount(DiscountController& controller);
    void RemoveDiscount(DiscountController& controller);
    void CheckProductsDiscounts(const std::vector<InAppPurchaseProduct*>& products) const;

    InAppPurchasesModule& _context;
    std::vector<std::shared_ptr<DiscountController>> _discountsControllers;
    bool _hasStarted = false;
};

}
