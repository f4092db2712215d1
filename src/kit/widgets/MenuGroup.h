#pragma once

#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"

namespace com::Ostavel {

/// A titled section of a scrolling menu, whose title the menu's sticky bar takes over.
class MenuGroup : public Behaviour {
public:
    static void Describe(Type<MenuGroup>& type) {
        type.Extends<Behaviour>()
            .Field("titlePanel", &MenuGroup::_titlePanel)
            .Field("titleText", &MenuGroup::_titleText);
    }

    /// The title bar, which carries the image that the sticky bar copies.
    Node& TitlePanel() const { return *_titlePanel; }
    Text& TitleText() const { return *_titleText; }

    /// Brings the title into the present language before it is copied. A term does that by itself, so only a group
    /// that composes its title has work to do here.
    virtual void ForceLocalize() {}

private:
    Handle<Node> _titlePanel;
    Handle<Text> _titleText;
};

}
