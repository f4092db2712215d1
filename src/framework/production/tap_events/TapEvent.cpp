#include "framework/production/tap_events/TapEvent.h"

#include "engine/core/Random.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/production/economy/EconomyModule.h"
#include "framework/production/tap_events/TapEventsModule.h"

namespace com::Ostavel::HalcyraFramework::inline TapEvents {

using enum TapEventModel::ETapEventType;

void TapEvent::ActivateEvent() {
    _tapValue = _model.TapFactor();
    if (_model.GetType() == SoftCurrencyIncome)
        _tapValue = std::max(1.0, _context.Generators().Controller().TotalPowerPerSecond() * _tapValue);
}

void TapEvent::EndEvent() {
    // The play, what counts it (a mission, the piggy bank) and what it won as one change: paid later, when the result
    // closed, a kill in between lost the pay.
    SaveTransaction end;
    _model.SetPlayed(Saturate<int>(_model.Played() + 1.0));
    _model.SetRecord(_tapsCounter);
    Pay(_tapsReward);
    OnEventEnd.Raise(*this);
}

double TapEvent::Tap() {
    double won = _tapValue;
    if (_model.GetType() == HardCurrencyChance)
        won = _tapValue > Random::Value() ? 1 : 0;
    ++_tapsCounter;
    _tapsReward += won;
    OnTap.Raise(*this);
    return won;
}

void TapEvent::ApplyVideoReward() {
    const double extra = _tapsReward * (_model.VideoRewardMultiplier() - 1);
    Pay(extra);
    _tapsReward *= _model.VideoRewardMultiplier();
    OnAdRewardTake.Raise(*this, extra);
}

void TapEvent::GetReward() {
    Pay(_tapsReward - _paid);
    OnEventGetReward.Raise(*this);
}

// What the event pays lands with its record of the plays, and with what counts it, as one change.
void TapEvent::Pay(double amount) {
    SaveTransaction pay;
    _paid += std::max(amount, 0.0);
    _model.Currency()->Add(amount);
    _model.Currency()->Context()->Persistence().SaveAsync();
    _context.SaveAsync();
}

}
