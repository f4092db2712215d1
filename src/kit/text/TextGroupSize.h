#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/Text.h"

namespace com::Ostavel {

/// Gives its text the font size of a named group: the smallest that any member had to shrink to. After a change of
/// language only the first member to notice measures again.
class TextGroupSize : public Behaviour {
public:
    static void Describe(Type<TextGroupSize>& type);

protected:
    void OnCreate() override;
    void Update() override;

private:
    Routine Measure();

    std::string _groupName;
    float _initialSize = 0;
    Handle<Text> _text;
};

}
