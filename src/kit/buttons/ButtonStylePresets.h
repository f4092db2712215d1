#pragma once

#include "kit/buttons/StylePreset.h"

namespace com::Ostavel {

/// How a kind of button looks at rest, pressed and when it cannot be used.
class ButtonStylePresets : public Asset {
public:
    struct ButtonStatePreset {
        static void Describe(Type<ButtonStatePreset>& type);

        /// Only their differences from the normal state's count.
        Vector2 resize;
        Vector2 rescale;
        /// Without one the colours stay as they are.
        StylePreset* style = nullptr;
        Color tintColor;
    };

    static void Describe(Type<ButtonStylePresets>& type);

    const ButtonStatePreset& Normal() const { return _normal; }
    const ButtonStatePreset& Pressed() const { return _pressed; }
    const ButtonStatePreset& Disabled() const { return _disabled; }
    float TransitionsDuration() const { return _transitionsDuration; }

private:
    ButtonStatePreset _normal;
    ButtonStatePreset _pressed;
    ButtonStatePreset _disabled;
    float _transitionsDuration = 0.06f;
};

}
