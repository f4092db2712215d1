/*
 * Fills a sale's banner: the percentage off, and a line that counts down to the sale's end. Setup
 * sets the percentage first, then takes the end timer from the discount and picks one of three
 * states for the line: hidden without a timer, the last-chance text when the timer is not running,
 * or a countdown. The countdown is a repeating routine, and the timer's end event replaces it with
 * the last-chance text.
 */
#include "game/screens/shop/discounts/SpecialDiscountShopHeader.h"

#include "framework/core/log/Log.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "framework/services/purchases/InAppPurchaseProduct.h"
#include "game/screens/purchases/PurchaseButton.h"

#include <numeric>

namespace com::Ostavel::Mirefold {
namespace {

// A discount begun by a condition carries its own end timer, while a date range lends the timer of
// its end date. Null for another mode makes Setup hide the line.
Timer* EndTimerOf(const Discount& discount) {
    switch (discount.ActivationMode()) {
    case Discount::EActivationMode::BeginsWithCondition: return &discount.EndTimer();
    case Discount::EActivationMode::DateTimeRange: return discount.GetDateRangeCondition().EndDate().get();
    default: Log::Warn("Never should pass here"); return nullptr;
    }
}

}

void SpecialDiscountShopHeader::Describe(Type<SpecialDiscountShopHeader>& type) {
    type.Extends<Behaviour>()
        .Optional("timeLeftText", &SpecialDiscountShopHeader::_timeLeftText)
        .Field("lastChanceColor", &SpecialDiscountShopHeader::_lastChanceColor)
        .Field("offLabelText", &SpecialDiscountShopHeader::_offLabelText)
        .Field("offLabelPercentMode", &SpecialDiscountShopHeader::_offLabelPercentMode)
        .Field("offLabelPercent", &SpecialDiscountShopHeader::_offLabelPercent);
}

float SpecialDiscountShopHeader::CombineRatios(const std::vector<float>& ratios, EOffLabelPercentMode mode) {
    if (mode == EOffLabelPercentMode::UseAverage)
        return ratios.empty() ? 0 : std::accumulate(ratios.begin(), ratios.end(), 0.0f) / std::ssize(ratios);
    const bool greater = mode == EOffLabelPercentMode::UseGreater;
    // Starts at the far end of 0 to 1, so that a ratio in between replaces it: 0.2 and 0.5 give
    // 0.5 for the greater and 0.2 for the smaller.
    float chosen = greater ? 0 : 1;
    for (const float ratio : ratios)
        chosen = greater ? std::max(chosen, ratio) : std::min(chosen, ratio);
    return chosen;
}

void SpecialDiscountShopHeader::Setup(const SpecialDiscountsSkin& skin, const DiscountController& discount) {
    _offLabelText->SetParameter("OFF", OffPercent(skin, discount));
    if (!_timeLeftText)
        return;
    _endTimer = EndTimerOf(discount.Model());
    if (!_endTimer) {
        _timeLeftText->SetActive(false);
    } else if (!_endTimer->IsRunning()) {
        SetLastChance();
    } else {
        SetTimeLeft();
        _endTimer->OnTimeEnd.SubscribeOnce(this, &SpecialDiscountShopHeader::SetLastChance);
        _endTimeCoroutine = Routines::Every(this, 0.1, [this] { SetTimeLeft(); });
    }
}

int SpecialDiscountShopHeader::OffPercent(const SpecialDiscountsSkin& skin, const DiscountController& discount) const {
    // The authored number is shown as it is, without the skin's rounding step.
    if (_offLabelPercentMode == EOffLabelPercentMode::Custom)
        return _offLabelPercent;
    std::vector<float> ratios;
    for (const InAppPurchaseProduct* product : discount.GetCoveredProducts())
        ratios.push_back(product->GetDiscountRatio());
    return PurchaseButton::GetRoundedPercent(CombineRatios(ratios, _offLabelPercentMode), skin.Round());
}

void SpecialDiscountShopHeader::SetTimeLeft() {
    _timeLeftText->SetText(Localization::Translate(
        "Deal_TimeInfo", BigNumbersHelper::FormatAsTime(std::max(0.0f, _endTimer->TimeLeft()))));
}

void SpecialDiscountShopHeader::SetLastChance() {
    // Without this the next tick would write the remaining time over the last-chance text.
    _endTimeCoroutine.Kill();
    _timeLeftText->SetColor(_lastChanceColor);
    _timeLeftText->SetTerm(Term("Deal_TimeInfo_End"));
}

}
