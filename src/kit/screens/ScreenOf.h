#pragma once

#include "kit/screens/ScreenBehaviour.h"

namespace com::Ostavel {

class ScreenTransition;
class ScreenView;

/// A screen that lives for one showing: its view makes it from a template, and destroys it once it has hidden.
///
/// It is inactive until shown. A ScreenTransition on its node animates it in and out; without one it comes and goes
/// at once and in silence. docs/screens.md tells how to add one.
class TransientScreen : public ScreenBehaviour {
public:
    /// From Show until the start of Hide.
    bool IsVisible() const { return _state == State::Visible; }
    bool IsHiding() const { return _state == State::Hiding; }

    /// For the view, which also stacks the screen: everyone else calls the view's Show.
    bool Show() override;
    void Hide() override;

protected:
    // A screen's life, in order.
    /// Once, when the view is known. The screen may never be shown.
    virtual void OnSetup() {}
    /// Active now, and about to animate; OnShow follows.
    virtual void OnShowStart() {}
    /// The panel has arrived, and its buttons begin to appear. Never once the screen has begun to hide.
    virtual void OnPanelArrive() {}
    /// The buttons are there too. Never once the screen has begun to hide.
    virtual void OnShowEnd() {}
    /// Off the stack now, and about to animate.
    virtual void OnHideStart() {}
    /// Out of sight; OnHide follows.
    virtual void OnHideEnd() {}
    /// OnHide was raised and the view has let go: the place to hand over to another screen.
    virtual void OnClosed() {}

    // For a screen with an animation of its own.
    virtual void PlayShow();
    /// Must end in FinishHide.
    virtual void PlayHide();
    /// Ends the hide now. Only the first call counts.
    void FinishHide();

    /// Null when the screen has none.
    ScreenTransition* Transition() const;
    ScreenView& GetView() const;

private:
    friend class ScreenView;

    enum class State { Unshown, Visible, Hiding, Hidden };

    Handle<ScreenView> _context;
    State _state = State::Unshown;
};

/// The base of a screen, which reaches the scene's modules and other views through its `Context()`.
template <class TView>
class ScreenOf : public TransientScreen {
public:
    TView& Context() const { return static_cast<TView&>(GetView()); }
};

}
