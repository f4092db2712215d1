#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace com::Ostavel {

class Graphic;

/// How a popup comes and goes: the dimmer fades in while the panel arrives, and then the buttons pop up.
///
/// On a screen's own node it is played by that screen. On any other node it makes a popup within a screen, which
/// starts inactive and which the screen plays itself. Buttons are only scaled, so whether one is there at all stays
/// the screen's business. Nothing but the dimmer takes touches during the hide.
class ScreenTransition : public Behaviour {
public:
    static void Describe(Type<ScreenTransition>& type);

    /// From ShowEffect until HideEffect.
    bool IsShown() const { return _isShown; }
    /// Activates the node. Either effect cuts the other short, whose callbacks are then dropped.
    void ShowEffect(Callback onPanelArrive = {}, Callback onEnd = {});
    /// Deactivates the node at the end, and then calls `action`.
    void HideEffect(Callback action = {});

    /// For a hide that leaves the dimmer to the screen that follows.
    void KeepOverlay() { _keepsOverlay = true; }

    /// Activates a button that comes late and grows it from nothing.
    static Tween PopIn(NodeRef button, float seconds = 0.2f);

protected:
    /// Put the parts in their start state, and insert their moves at the start of the sequence.
    virtual void Enter(const Sequence& sequence) = 0;
    virtual void Leave(const Sequence& sequence) = 0;

    Handle<Node> _panel;
    std::vector<Handle<Node>> _buttons;
    float _showTime = 0.3f;
    float _hideTime = 0.3f;

private:
    void Show() { ShowEffect(); }
    void Hide() { HideEffect(); }
    void Restart();
    void SetTouchable(bool touchable);

    Handle<Graphic> _overlay;
    float _dim = 0.8f;
    float _dimTime = 0.2f;
    /// The hide time when left out.
    std::optional<float> _undimTime;
    float _buttonTime = 0.2f;
    /// One after another instead of together.
    bool _buttonsInTurn = false;
    bool _showSound = true;
    bool _hideSound = true;

    bool _isShown = false;
    bool _keepsOverlay = false;
    Sequence _sequence;
};

/// The panel unfolds from a line, and shrinks away to a point.
class UnfoldTransition : public ScreenTransition {
public:
    static void Describe(Type<UnfoldTransition>& type);

private:
    void Enter(const Sequence& sequence) override;
    void Leave(const Sequence& sequence) override;

    /// A scale of 0 makes it grow from a point instead.
    Vector2 _startScale{1, 0};
    Ease _hideEase = Ease::InBack;
    bool _buttonsVanishFirst = true;
};

/// The panel swoops in from the left to where it was authored, and out to the right with its buttons, while
/// characters and scenery rise from below the screen and sink again.
class SlideTransition : public ScreenTransition {
public:
    SlideTransition() { _hideTime = 0.2f; }
    static void Describe(Type<SlideTransition>& type);

private:
    struct Riser {
        static void Describe(Type<Riser>& type);

        Handle<Node> node;
        /// Its anchored height while out of sight.
        float sunk = -1060;
        float riseTime = 0.3f;
        float sinkTime = 0.3f;
        /// How far it rattles sideways on its way.
        float shake = 0;
    };

    void Enter(const Sequence& sequence) override;
    void Leave(const Sequence& sequence) override;
    /// Where the node stood when it was first asked for.
    Vector2 RestOf(Node& node);
    void MoveRiser(const Sequence& sequence, const Riser& riser, const Tween& move, float seconds);

    /// From where the panel rests.
    Vector2 _enterFrom{-1380, -65};
    Vector2 _leaveTo{1380, 65};
    std::vector<Riser> _risers;
    /// What else leaves with the panel.
    std::vector<Handle<Node>> _riders;

    std::vector<std::pair<Handle<Node>, Vector2>> _rests;
};

}
