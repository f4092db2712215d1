#pragma once

#include "framework/core/rules/conditions/DateRangeCondition.h"
#include "framework/core/time/Timer.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

class InAppPurchaseProduct;

/// A sale: when it runs, and which catalogue entries sell their discount product meanwhile.
class Discount final : public Asset {
public:
    enum class EActivationMode { None, DateTimeRange, BeginsWithCondition };

    static void Describe(Type<Discount>& type);

    const std::string& Key() const { return AssetName(); }

    /// Otherwise it covers every entry that has a discount product.
    bool DefineCoveredProducts() const { return _defineCoveredProducts; }
    const std::vector<InAppPurchaseProduct*>& CoveredProducts() const { return _coveredProducts; }

    // A rule that the mode does not use may be missing, and then throws.
    EActivationMode ActivationMode() const { return _activationMode; }
    DateRangeCondition& GetDateRangeCondition() const { return *Handle<DateRangeCondition>(_dateRangeCondition.get()); }
    /// It should count events: one that stays true begins the discount anew at every load.
    ICondition& BeginCondition() const { return *Handle<ICondition>(_beginCondition.get()); }
    /// How long a discount begun by its condition lasts.
    Timer& EndTimer() const { return *Handle<Timer>(_endTimer.get()); }

private:
    bool _defineCoveredProducts = false;
    std::vector<InAppPurchaseProduct*> _coveredProducts;
    EActivationMode _activationMode = EActivationMode::None;
    std::shared_ptr<DateRangeCondition> _dateRangeCondition;
    std::shared_ptr<ICondition> _beginCondition;
    std::shared_ptr<Timer> _endTimer;
};

}
