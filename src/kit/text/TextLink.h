#pragma once

#include "engine/text/Text.h"
#include "engine/ui/PointerEvents.h"

namespace com::Ostavel {

/// Opens the `<link="https://...">` of its node's text that the player taps.
class TextLink : public Component, public IPressHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Handle<Text> _text;
};

}
