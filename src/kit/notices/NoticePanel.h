#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

#include <deque>

namespace com::Ostavel {

/// A banner in the HUD's column of notices. It grows in at the top, stays two seconds and shrinks away.
///
/// A derived banner listens for its news and calls Request, and binds its button to an operation that calls Follow.
/// Keep the component on a node that stays active, since the banner's own rectangle is inactive while hidden.
class NoticePanel : public Behaviour {
public:
    static void Describe(Type<NoticePanel>& type);

    NoticePanel();
    ~NoticePanel() override;

    // The switch that holds banners back. It is off until the current screen first changes. Every request made
    // while it is off shows when it is on again, all at once. A banner that is up when it goes off makes way at once,
    // keeping what it shows, and comes back first.
    static bool EnableNotices() { return _enableNotices; }
    static void SetEnableNotices(bool enable);
    static inline Event<> OnEnableNoticesChange;

    // Raised when a banner starts to grow, or to shrink.
    static inline Event<NoticePanel&> OnPanelShow;
    static inline Event<NoticePanel&> OnPanelHide;

    bool IsVisible() const { return _isVisible; }
    /// A banner that is up is only refreshed, and its time is not prolonged.
    virtual void Show();
    virtual void Hide();

    /// The banner is going away: true when it was tapped, false when its time was up.
    Event<bool> OnNotice;

protected:
    /// Shows the banner now, or once notices are switched on. Each request held back makes one Show then.
    void Request();
    /// A tap: closes every screen, calls `open` and hides. Does nothing unless the banner is visible.
    void Follow(const Callback& open);
    void AutoHide();
    /// For a banner that shows at most once.
    void DestroyBanner();
    /// A request waits for notices to be switched on; what it is to show must be kept until then.
    bool IsRequestWaiting() const;

    /// Writes the text, on every Show.
    virtual void Refresh() {}
    /// Tells of the banner's going; override it to add to `OnNotice`.
    virtual void Notify(bool tapped) { OnNotice.Raise(tapped); }
    /// Makes way for what a tap opens.
    virtual void CloseScreens();
    /// The banner has shrunk away.
    virtual void CleanUp() {}
    /// Notices went off while the banner was up: it goes without a word and keeps what it shows.
    virtual void Withdraw();

    // The animations alone. Each cuts the other short, whose callback is then dropped.
    void ShowPanel(Callback onComplete = {});
    void HidePanel(Callback onComplete = {});

    Handle<Node> _noticePanel;
    Handle<Node> _noticeMessagePanel;
    bool _isVisible = false;

private:
    void AnimateHeight(float height, Callback onComplete);
    void SetClipped(bool clipped);
    /// Makes the Show of every request held back, in the order they came.
    static void ReleaseHeld();
    /// Takes down every banner that is up and holds it back, ahead of those already waiting.
    static void WithdrawShown();

    static inline bool _enableNotices = false;
    /// Every banner there is.
    static inline std::vector<NoticePanel*> _panels;
    /// One entry for each request held back, in the order they came.
    static inline std::deque<Handle<NoticePanel>> _held;

    Tween _panelTweener;
    RoutineHandle _autoHide;
};

}
