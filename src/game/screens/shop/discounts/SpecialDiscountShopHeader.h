#pragma once

#include "engine/text/Text.h"
#include "framework/services/purchases/discounts/DiscountController.h"
#include "game/screens/shop/discounts/SpecialDiscountsSkin.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

/// A sale's banner above the shop: how much is off, and for how long.
class SpecialDiscountShopHeader : public Behaviour {
public:
    /// The authored figure, or one made from the ratios of the covered products.
    enum class EOffLabelPercentMode { Custom, UseAverage, UseGreater, UseSmaller };

    static void Describe(Type<SpecialDiscountShopHeader>& type);

    /// For any mode but `Custom`. The average of none is 0.
    static float CombineRatios(const std::vector<float>& ratios, EOffLabelPercentMode mode);

    void Setup(const SpecialDiscountsSkin& skin, const DiscountController& discount);

private:
    int OffPercent(const SpecialDiscountsSkin& skin, const DiscountController& discount) const;
    void SetTimeLeft();
    void SetLastChance();

    Handle<Text> _timeLeftText;
    Color _lastChanceColor{1, 1, 1, 1};
    /// Takes {OFF}.
    Handle<Text> _offLabelText;
    EOffLabelPercentMode _offLabelPercentMode = EOffLabelPercentMode::Custom;
    int _offLabelPercent = 50;

    Handle<Timer> _endTimer;
    RoutineHandle _endTimeCoroutine;
};

}
