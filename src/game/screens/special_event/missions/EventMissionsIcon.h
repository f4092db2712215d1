#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::Mirefold {

class SpecialEventModule;

/// The rocking picture of the missions' link, with the time that the event has left. Keep it inactive until the
/// modules have loaded.
class EventMissionsIcon : public Behaviour {
public:
    static void Describe(Type<EventMissionsIcon>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Node> _iconBase;
    Handle<Node> _iconBook;
    Handle<Text> _timeLeftText;
    SpecialEventModule* _specialEventModule = nullptr;

    RoutineHandle _countdown;
    Tween _tween;
};

}
