/*
 * Holds a selection that content can preset and a tap can switch through an action, with an event
 * for those who react to it.
 */
#pragma once

#include "engine/scene/Behaviour.h"

namespace com::Ostavel {

class Text;

/// A tick box with a label.
class FilterTick : public Behaviour {
public:
    static void Describe(Type<FilterTick>& type);

    bool Selected() const { return _selected; }
    void SwitchSelected();
    Text& LabelText() const;

    Event<> OnSelectedChange;

private:
    // Draws the preset state without raising OnSelectedChange.
    void OnCreate() override { Refresh(); }
    void Refresh();

    bool _selected = false;
    Handle<Text> _labelText;
    Handle<Node> _tick;
    Color _labelSelectedColor;
    Color _labelUnselectedColor;
};

}
