#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {
class Graphic;
}

namespace com::Ostavel::Mirefold {

/// The look of one tab of the bottom menu, which lights up and lifts its icon while it is selected.
class SelectMenuButton : public Behaviour {
public:
    static void Describe(Type<SelectMenuButton>& type);

    // Animated. Neither does anything, nor calls back, when the tab is that way already.
    void Select(Callback onComplete = {}) { Animate(true, std::move(onComplete)); }
    void Unselect(Callback onComplete = {}) { Animate(false, std::move(onComplete)); }

    bool Selected() const { return _selected; }
    /// At once.
    void SetSelected(bool selected);

private:
    void OnEnable() override { ShowState(); }
    void ShowState();
    void Animate(bool selected, Callback onComplete);

    Handle<Graphic> _buttonBase;
    Handle<Node> _iconTransform;
    std::vector<Handle<Graphic>> _selectedGraphics;
    bool _selected = false;

    Sequence _tweener;
};

}
