#pragma once

#include "game/screens/special_event/SpecialEventFollower.h"

namespace com::Ostavel::Mirefold {

class SpecialEventEnterView;

/// The event's place on the map, with a countdown to its beginning and then, in a halo, to its end.
class SpecialEventEnterButton : public SpecialEventFollower {
public:
    static void Describe(Type<SpecialEventEnterButton>& type);

    /// Whether the map allows it. It never shows once the event is over.
    void SetActive(bool active);
    void ShowSpecialEventEnter();

private:
    void Start() override;
    void OnEventAhead() override;
    void OnEventRunning() override;
    void OnEventEnd() override;
    void CountDown(std::function<double()> secondsLeft);

    /// A scene without one has no event.
    Handle<SpecialEventEnterView> _specialEventEnterView;
    Handle<Node> _enterButton;
    Handle<Node> _haloImage;
    Handle<Text> _timeLeftText;
    bool _isActive = true;

    RoutineHandle _countdown;
};

}
