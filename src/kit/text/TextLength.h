#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/text/Text.h"

namespace com::Ostavel {

/// Keeps its node as wide as its text, within limits.
class TextLength : public Behaviour {
public:
    static void Describe(Type<TextLength>& type);

protected:
    void OnCreate() override { _text = GetNode().Get<Text>(); }
    void LateUpdate() override;

private:
    float _minWidth = 50;
    float _maxWidth = 180;
    Handle<Text> _text;
};

}
