#pragma once

#include "framework/services/purchases/discounts/Discount.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

class InAppPurchasesModule;

/// Runs one discount. A dated one follows its range; one begun by its condition runs once for its timer's span.
class DiscountController final : public RuleController {
public:
    DiscountController(InAppPurchasesModule& context, const Discount& model) : _context(context), _model(model) {}

    const Discount& Model() const { return _model; }
    bool IsActive() const { return _isActive; }
    /// The running begin or date-range condition; null when none runs.
    IConditionController* ActivationConditionController() const { return _activationConditionController.get(); }
    std::vector<InAppPurchaseProduct*> GetCoveredProducts() const;

    // Starting. True when it began by its condition just now, which the caller must save.
    bool Init();
    /// Goes on until a saved end, on the real-time clock.
    bool Init(double endTime);
    void Dispose();

    Event<DiscountController&> OnDiscountBegin;
    Event<DiscountController&> OnDiscountEnd;

private:
    bool StartBeginCondition();
    void StartDateRange();
    void BeginTimed(std::optional<double> endTime);
    void SetActive(bool active);
    void DropCondition();

    InAppPurchasesModule& _context;
    const Discount& _model;
    bool _isActive = false;
    std::shared_ptr<IConditionController> _activationConditionController;
};

}
