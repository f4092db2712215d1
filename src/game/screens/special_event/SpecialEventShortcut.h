#pragma once

#include <string_view>

#include "game/screens/special_event/SpecialEventFollower.h"

namespace com::Ostavel::Mirefold {

class SpecialEventEnterView;
class SpecialEventMenuView;

/// The HUD's link between the two scenes, with the time that the event has left.
class SpecialEventShortcut : public SpecialEventFollower {
public:
    static void Describe(Type<SpecialEventShortcut>& type);

    // Each scene binds one.
    void GoToSpecialEvent();
    void GoToGame();

    static inline Event<> OnInteract;
    /// What the link says in the event's own scene once the event is over.
    static constexpr const char* EndedTerm = "SpecialEvent/SpecialEvent_Ended";

private:
    void Start() override;
    void OnEventRunning() override;
    void OnEventEnd() override;

    SpecialEventModule* _specialEvent = nullptr;
    Handle<SpecialEventEnterView> _specialEventEnterView;
    Handle<SpecialEventMenuView> _specialEventMenuView;
    Handle<Node> _linkPanel;
    Handle<Text> _timeLeftText;

    RoutineHandle _countdown;
};

}
