#pragma once

#include "engine/scene/Prefab.h"
#include "kit/screens/ScreenTransition.h"

namespace com::Ostavel::Mirefold {

/// A question within a screen, asked before something that cannot be undone. Author it inactive.
class ConfirmPanel : public Behaviour {
public:
    static void Describe(Type<ConfirmPanel>& type) {
        type.Extends<Behaviour>()
            .Field("transition", &ConfirmPanel::_transition)
            .Action("Confirm", &ConfirmPanel::Confirm)
            .Action("Hide", &ConfirmPanel::Hide);
    }

    bool IsVisible() const { return _transition->IsShown(); }
    void Show() { _transition->ShowEffect(); }
    void Hide() { _transition->HideEffect(); }
    void Confirm() {
        if (!IsVisible())
            return;
        OnConfirm.Raise();
        Hide();
    }

    /// At most once for each showing.
    Event<> OnConfirm;

private:
    Handle<ScreenTransition> _transition;
};

}
