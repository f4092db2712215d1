#pragma once

#include "engine/scene/Behaviour.h"

namespace com::Ostavel {

class Text;

/// A short message that rises into sight, stays a moment and sinks again. Author it inactive.
class Warning : public Behaviour {
public:
    static void Describe(Type<Warning>& type);

    /// Does not prolong a message that is up.
    void Show();
    void Show(std::string_view text);
    void Hide();

private:
    Handle<Text> _warningText;
    float _upAnimation = 180;

    bool _isVisible = false;
    float _restingY = 0;
};

}
