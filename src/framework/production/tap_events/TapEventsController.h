#pragma once

#include "framework/core/update/UpdateManager.h"
#include "framework/production/progression/UnlockPool.h"
#include "framework/production/tap_events/TapEvent.h"

namespace com::Ostavel::HalcyraFramework::inline TapEvents {

/// Picks a tap event, waits, offers it for a while and times its play; then picks the next. A pick that finds every
/// event locked ends that until the next load.
class TapEventsController : public Tracked, public IUpdatable {
public:
    enum class EState { Idle, Delaying, Active, Playing };

    explicit TapEventsController(TapEventsModule& context);
    void Init();
    void Dispose();
    void OnUpdate() override;

    /// Null before the first pick.
    const std::shared_ptr<TapEvent>& CurrentEvent() const { return _currentEvent; }
    EState State() const { return _state; }
    /// Seconds until the state ends.
    float TimeLeft() const { return _timeLeft; }

    /// Begins the play of the current event.
    void StartTapEvent();
    /// Offers the settings' event of that index at once, locked or not.
    void InitializeEvent(int index);
    /// While false, an offer that runs out stays, and it times out when this is set again.
    bool CanChangeEvent() const { return _canChangeEvent; }
    void SetCanChangeEvent(bool canChange);

    Event<TapEvent&> OnEventActive;
    Event<TapEvent&> OnEventTimeout;
    Event<> OnTimeLeftChange;

private:
    void ChangeEvent(bool first);
    void Activate();
    void TimeOut();
    void EndTapEvent();
    void SetTimeLeft(float seconds);

    TapEventsModule& _context;
    UnlockPool<TapEventModel> _events;
    std::shared_ptr<TapEvent> _currentEvent;
    EState _state = EState::Idle;
    float _timeLeft = 0;
    bool _canChangeEvent = true;
    bool _isChangeDeferred = false;
};

}
