#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {

class Text;

/// One stretch of a swinging bar and the multiplier it stands for.
struct SwingingBarPanelValue {
    static void Describe(Type<SwingingBarPanelValue>& type);

    // The panel's edges about its own pivot. Panels are nested on the bar's centre, the innermost listed first.
    float xMin() const { return panel->LocalRect().min.x; }
    float xMax() const { return panel->LocalRect().max.x; }

    Handle<Node> panel;
    std::vector<Handle<Text>> valueTexts;
    float value = 0;
};

/// A bar of multipliers over which an arrow swings until the player stops it.
class SwingingBar : public Behaviour {
public:
    /// How far the arrow goes to each side. The outermost panel must reach past that.
    static constexpr float Reach = 265;

    static void Describe(Type<SwingingBar>& type);

    /// Labels the panels from `maxValue` downwards, and puts the arrow at the left end.
    void Setup(float maxValue, float interval);
    /// Starts the swing.
    void Init();
    /// Gives the value that the arrow stopped over.
    float Stop();
    float CurrentValue() const { return _currentValue; }

    Event<float> OnValueChange;

private:
    void CheckValue();

    Handle<Node> _arrow;
    std::vector<SwingingBarPanelValue> _valuePanels;

    float _currentValue = 0;
    Tween _swingingTween;
};

}
