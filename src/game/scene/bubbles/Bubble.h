#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::Mirefold {

class BubbleController;

/// A speech bubble. It moves from customer to customer, fits itself to its sentence, and stays long enough to read it.
class Bubble : public Behaviour {
public:
    static constexpr float MIN_BUBBLE_DURATION = 2.5f;
    static constexpr float MAX_BUBBLE_DURATION = 5;
    static constexpr float BUBBLE_DURATION_PER_CHAR = 0.05f;

    static void Describe(Type<Bubble>& type);

    void Show(BubbleController& controller, std::string_view dialogueMessage, NodeRef parent, bool isLookingAtLeft);
    void SetText(std::string_view text);
    /// Tells the controller's manager once it is out of sight.
    void Hide();

protected:
    virtual Vector2 MessagePadding() const { return {60, 66}; }

private:
    Routine Appear();
    void EndHide();

    Handle<Text> _dialogueText;
    Vector2 _lookingAtLeftPosition;
    Vector2 _lookingAtRightPosition;

    Tween _showTween;
    Handle<BubbleController> _bubbleController;
    bool _isVisible = false;
};

}
