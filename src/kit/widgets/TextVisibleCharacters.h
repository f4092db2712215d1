#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"

namespace com::Ostavel {

/// Counts out the dots at the end of the text on its node, again and again.
class TextVisibleCharacters : public Behaviour {
public:
    static void Describe(Type<TextVisibleCharacters>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Count();
    void HideLast(int count);

    int _hiddenLength = 3;
    float _period = 0.4f;

    RoutineHandle _hideCoroutine;
};

}
