/*
 * Drives a screen through one showing, from unshown to visible, hiding and hidden, and never back.
 * Each step sets the state before it calls a hook, so a hook that hides the screen is noticed and
 * the animation it overtook is not begun. The transition on the node, if there is one, decides
 * when the later hooks run.
 */
#include "kit/screens/ScreenOf.h"

#include "kit/screens/ScreenTransition.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {

bool TransientScreen::Show() {
    if (_state != State::Unshown)
        return false;
    _state = State::Visible;
    SetActive(true);
    OnShowStart();
    // OnShowStart may have hidden the screen already. OnShow is raised even then.
    if (IsVisible())
        PlayShow();
    OnShow.Raise();
    return true;
}

void TransientScreen::Hide() {
    if (!IsVisible())
        return;
    _state = State::Hiding;
    _context->HideStart();
    OnHideStart();
    if (IsHiding())
        PlayHide();
}

// Visibility is tested when each callback runs, since OnPanelArrive may itself hide the screen.
// Without a transition both hooks run here, before OnShow.
void TransientScreen::PlayShow() {
    const auto whileVisible = [this](void (TransientScreen::*hook)()) {
        return [this, hook] {
            if (IsVisible())
                (this->*hook)();
        };
    };
    const auto arrive = whileVisible(&TransientScreen::OnPanelArrive);
    const auto end = whileVisible(&TransientScreen::OnShowEnd);
    if (ScreenTransition* transition = Transition()) {
        transition->ShowEffect(arrive, end);
    } else {
        arrive();
        end();
    }
}

void TransientScreen::PlayHide() {
    if (ScreenTransition* transition = Transition())
        transition->HideEffect([this] { FinishHide(); });
    else
        FinishHide();
}

void TransientScreen::FinishHide() {
    if (!IsHiding())
        return;
    _state = State::Hidden;
    // Whatever these two do, the view must get rid of the screen.
    Diagnostics::Guarded([this] { OnHideEnd(); });
    SetActive(false);
    // With this option, listeners of OnHide run after the view was told to release the screen,
    // otherwise before.
    if (_context->Options().onHideComesLast)
        _context->Release(*this);
    Diagnostics::Guarded([this] { OnHide.Raise(); });
    _context->Release(*this);
    OnClosed();
}

ScreenTransition* TransientScreen::Transition() const {
    return GetNode().Get<ScreenTransition>();
}

ScreenView& TransientScreen::GetView() const {
    return *_context;
}

}
