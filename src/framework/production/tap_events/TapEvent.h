#pragma once

#include "framework/production/tap_events/TapEventModel.h"

namespace com::Ostavel::HalcyraFramework::inline TapEvents {

class TapEventsModule;

/// One round of a tapping game. The result screen keeps it, by `shared_from_this`, after the next has been picked.
class TapEvent : public Tracked, public std::enable_shared_from_this<TapEvent> {
public:
    TapEvent(TapEventModel& model, TapEventsModule& context) : _model(model), _context(context) {}

    TapEventModel& Model() const { return _model; }
    TapEventsModule& Context() const { return _context; }

    // For the controller.
    void ActivateEvent();
    void StartEvent() { OnEventStart.Raise(*this); }
    /// Counts the play and pays what it won, as one change.
    void EndEvent();

    // Playing.
    /// An amount, or the probability of winning one unit. It is fixed when the event becomes active.
    double TapValue() const { return _tapValue; }
    /// Returns what this tap won.
    double Tap();
    int TapsCounter() const { return _tapsCounter; }

    // The prize.
    /// All of it, multiplied once a video was watched.
    double TapsReward() const { return _tapsReward; }
    /// Multiplies the prize, and pays the extra at once.
    void ApplyVideoReward();
    /// Pays what is not paid yet, which is nothing once the round has ended.
    void GetReward();

    static inline Event<TapEvent&> OnEventStart;
    static inline Event<TapEvent&> OnTap;
    static inline Event<TapEvent&> OnEventEnd;
    static inline Event<TapEvent&> OnEventGetReward;
    /// Carries the extra amount.
    static inline Event<TapEvent&, double> OnAdRewardTake;

private:
    void Pay(double amount);

    TapEventModel& _model;
    TapEventsModule& _context;
    double _tapValue = 0;
    int _tapsCounter = 0;
    double _tapsReward = 0;
    double _paid = 0;
};

}
