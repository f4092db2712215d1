#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace com::Ostavel {

/// Runs authored actions when its node, or a child that does not handle the touch itself, is pressed or tapped.
/// Unlike a button it shows no reaction: it is for dimmers and tap-anywhere areas. Disable it to make it deaf.
class PointerTrigger : public Behaviour, public IPressHandler {
public:
    static void Describe(Type<PointerTrigger>& type);

    Event<> OnDown;
    Event<> OnUp;
    Event<> OnClick;

private:
    void OnPointerDown(const PointerEvent&) override { OnDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { OnUp.Raise(); }
    void OnPointerClick(const PointerEvent&) override { OnClick.Raise(); }
};

}
