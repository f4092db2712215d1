#pragma once

#include "game/screens/special_event/SpecialEventFollower.h"

namespace com::Ostavel::Mirefold {

class EventMissionsIcon;

/// Once the event is over, the missions' icon comes to rest and says so in the same word as the shortcut beside it,
/// where its countdown would otherwise stand at nothing left.
class EventMissionsIconEnd : public SpecialEventFollower {
public:
    static void Describe(Type<EventMissionsIconEnd>& type);

private:
    void Start() override { Follow(*_specialEventModule); }
    void OnEventRunning() override {}
    void OnEventEnd() override;

    SpecialEventModule* _specialEventModule = nullptr;
    Handle<EventMissionsIcon> _icon;
    Handle<Text> _timeLeftText;
};

}
