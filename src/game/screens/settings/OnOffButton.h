#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel::Mirefold {

/// A switch made of two buttons, of which only the one for the present state is there.
class OnOffButton : public Behaviour {
public:
    static void Describe(Type<OnOffButton>& type) {
        type.Extends<Behaviour>()
            .Field("onButton", &OnOffButton::_onButton)
            .Field("offButton", &OnOffButton::_offButton);
    }

    void SetOn(bool on) {
        _onButton->SetActive(on);
        _offButton->SetActive(!on);
    }

private:
    Handle<Node> _onButton;
    Handle<Node> _offButton;
};

}
