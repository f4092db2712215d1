/*
 * Takes a banner from a request through growing, staying and shrinking, and holds requests back
 * while notices are off. Request either shows the banner or queues it in `_held`; Show grows it
 * and then starts the timer, which ends in AutoHide unless a tap reaches Follow first.
 * `_isVisible` turns true when growing starts and false when shrinking starts, and the later steps
 * rely on it to run once.
 */
#include "kit/notices/NoticePanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Effects.h"
#include "kit/screens/ViewManager.h"

namespace com::Ostavel {
namespace {

constexpr float bannerHeight = 107;
constexpr float growTime = 0.2f;
constexpr double stayTime = 2;

}

void NoticePanel::Describe(Type<NoticePanel>& type) {
    type.Extends<Behaviour>()
        .Field("noticePanel", &NoticePanel::_noticePanel)
        .Field("noticeMessagePanel", &NoticePanel::_noticeMessagePanel);
}

NoticePanel::NoticePanel() {
    _panels.push_back(this);
}

NoticePanel::~NoticePanel() {
    std::erase(_panels, this);
}

// The flag changes first, so a request made by a listener during the withdrawal is already held
// back. ReleaseHeld tests the flag itself and does nothing after a switch to off.
void NoticePanel::SetEnableNotices(bool enable) {
    if (std::exchange(_enableNotices, enable) == enable)
        return;
    if (!enable)
        WithdrawShown();
    OnEnableNoticesChange.Raise();
    ReleaseHeld();
}

// Collects handles before withdrawing anything, because Withdraw raises an event whose listeners
// may create or destroy banners and so change `_panels`. A banner that already has a request
// waiting is not queued twice. With A and B up and C waiting, the queue becomes A, B, C.
void NoticePanel::WithdrawShown() {
    std::erase_if(_held, [](const Handle<NoticePanel>& held) { return !held; });
    std::vector<Handle<NoticePanel>> shown;
    for (NoticePanel* panel : _panels)
        if (panel->_isVisible)
            shown.emplace_back(panel);
    for (const Handle<NoticePanel>& panel : shown)
        if (panel)
            panel->Withdraw();
    std::erase_if(shown, [](const Handle<NoticePanel>& panel) { return !panel || panel->IsRequestWaiting(); });
    _held.insert(_held.begin(), shown.begin(), shown.end());
}

// Unlike Hide, it passes no callback, so CleanUp does not run and the banner can be shown again.
void NoticePanel::Withdraw() {
    _autoHide.Kill();
    if (std::exchange(_isVisible, false))
        HidePanel();
}

void NoticePanel::Show() {
    Refresh();
    // The timer starts once the banner has grown, so it stays up for 0.2 + 2 seconds before it
    // shrinks. A Hide during the growth drops this callback, and no timer is left behind.
    if (!std::exchange(_isVisible, true))
        ShowPanel([this] { _autoHide = Routines::After(this, stayTime, [this] { AutoHide(); }); });
}

void NoticePanel::Hide() {
    _autoHide.Kill();
    if (std::exchange(_isVisible, false))
        HidePanel([this] { CleanUp(); });
}

void NoticePanel::Request() {
    if (_enableNotices)
        return Show();
    _held.emplace_back(this);
}

bool NoticePanel::IsRequestWaiting() const {
    return std::ranges::find(_held, this, &Handle<NoticePanel>::Get) != _held.end();
}

void NoticePanel::ReleaseHeld() {
    while (_enableNotices && !_held.empty()) {
        const Handle<NoticePanel> next = _held.front();
        // Removed before Show, which may run listeners that switch notices off and put new entries
        // at the front.
        _held.pop_front();
        if (next)
            next->Show();
    }
}

// The screens are closed before `open` runs, or the screen it opens would be closed with them. The
// test at the top ignores a tap on a banner that is already shrinking.
void NoticePanel::Follow(const Callback& open) {
    if (!_isVisible)
        return;
    Notify(true);
    CloseScreens();
    open();
    Hide();
}

void NoticePanel::AutoHide() {
    if (!_isVisible)
        return;
    Notify(false);
    Hide();
}

void NoticePanel::DestroyBanner() {
    _noticePanel->Destroy();
    DestroyComponent();
}

void NoticePanel::CloseScreens() {
    ViewManager::HideAll();
}

void NoticePanel::ShowPanel(Callback onComplete) {
    _noticePanel->SetSizeDelta({_noticePanel->SizeDelta().x, 0});
    _noticePanel->SetSiblingIndex(0);
    _noticePanel->SetActive(true);
    AnimateHeight(bannerHeight, std::move(onComplete));
    OnPanelShow.Raise(*this);
}

void NoticePanel::HidePanel(Callback onComplete) {
    AnimateHeight(0, [this, onComplete] {
        // Comes before the callback, which may destroy the banner in CleanUp.
        _noticePanel->SetActive(false);
        if (onComplete)
            onComplete();
    });
    OnPanelHide.Raise(*this);
}

// Starts from the present height, so a banner hidden while half grown shrinks from there. The clip
// stays on if the animation is cut short, and the one that replaces it switches it off at its end.
void NoticePanel::AnimateHeight(float height, Callback onComplete) {
    _panelTweener.Kill();
    SetClipped(true);
    _panelTweener = Tweens::Sequence(this)
                        .Append(Tweens::SizeDelta(_noticePanel, {_noticePanel->SizeDelta().x, height}, growTime))
                        .OnComplete(this, [this, onComplete] {
                            SetClipped(false);
                            if (onComplete)
                                onComplete();
                        });
}

// Adds the clip on first use and reuses it afterwards.
void NoticePanel::SetClipped(bool clipped) {
    Clip* clip = _noticePanel->Get<Clip>();
    (clip ? *clip : _noticePanel->Add<Clip>()).SetComponentEnabled(clipped);
}

}
