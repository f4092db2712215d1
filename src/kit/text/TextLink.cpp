/*
 * Opens the link under a tap, unless more than one finger is down.
 */
#include "kit/text/TextLink.h"

#include "engine/input/Input.h"
#include "platform/device/Device.h"

namespace com::Ostavel {

void TextLink::OnCreate() {
    _text = GetNode().Get<Text>();
    _text->SetBlocksTouches(true);
}

void TextLink::OnPointerClick(const PointerEvent& event) {
    if (Input::TouchCount() > 1)
        return;
    // A tap beside the links finds nothing and is ignored.
    if (const auto link = _text->LinkAt(event.WorldPosition()))
        Device::OpenUrl(*link);
}

}
