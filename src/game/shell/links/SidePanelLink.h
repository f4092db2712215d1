#pragma once

#include "game/shell/conditions/ConditionGate.h"

namespace com::Ostavel::Mirefold {

/// A shortcut at the side of the screen, hidden until the modules have loaded and its condition is met.
class SidePanelLink : public ConditionGate {
public:
    static void Describe(Type<SidePanelLink>& type);

    /// True when it was unlocked during play, false when it already was at the start.
    Event<bool> OnUnlock;

protected:
    /// Once, just before OnUnlock.
    virtual void Reveal() { ShowPanel(true); }
    /// Whether a link without a condition still tells that it was unlocked at the start.
    virtual bool AnnouncesUnconditionalUnlock() const { return false; }
    void ShowPanel(bool shown);

private:
    void Start() override;
    void Open() override { Unlock(true); }
    void Unlock(bool animated);

    Handle<Node> _sidePanel;
    Handle<Node> _panel;
};

}
