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

void NoticePanel::SetEnableNotices(bool enable) {
    if (std::exchange(_enableNotices, enable) == enable)
        return;
    if (!enable)
        WithdrawShown();
    OnEnableNoticesChange.Raise();
    ReleaseHeld();
}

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

void NoticePanel::Withdraw() {
    _autoHide.Kill();
    if (std::exchange(_isVisible, false))
        HidePanel();
}

void NoticePanel::Show() {
    Refresh();
    if (!std::exchange(_isVisible, true))
        ShowPanel([this] { _autoHide = Routines::After(this, stayTime, [this] { AutoHide(); }); });
}

void NoticePanel::Hide() {
    _autoHide.Kill();
    if (std::exchange(_isVisible, false))
        HidePanel([this] { CleanUp(); });
}

void NoticePanel::Request() {
    if (_isVisible || (_enableNotices && !IsColumnBusy(Column())))
        return Show();
    if (std::ranges::find(_held, this, &Handle<NoticePanel>::Get) == _held.end())
        _held.emplace_back(this);
    ReleaseHeld();
}

bool NoticePanel::IsRequestWaiting() const {
    return std::ranges::find(_held, this, &Handle<NoticePanel>::Get) != _held.end();
}

Node* NoticePanel::Column() const {
    return _noticePanel ? _noticePanel->Parent() : nullptr;
}

bool NoticePanel::IsColumnBusy(const Node* column) {
    std::erase_if(_held, [](const Handle<NoticePanel>& held) { return !held; });
    return std::ranges::any_of(_held, [column](const auto& held) { return held->Column() == column; }) ||
           std::ranges::any_of(_releasing, [column](const Handle<Node>& busy) { return busy.Get() == column; });
}

void NoticePanel::ReleaseHeld() {
    std::erase_if(_held, [](const Handle<NoticePanel>& held) { return !held; });
    if (!_enableNotices)
        return;
    // The first held banner of each column comes now, and the next as this one would have shrunk away by itself.
    for (auto held = _held.begin(); held != _held.end();) {
        const Handle<Node> column = (*held)->Column();
        if (std::ranges::find(_releasing, column) != _releasing.end()) {
            ++held;
            continue;
        }
        const Handle<NoticePanel> next = *held;
        held = _held.erase(held);
        _releasing.push_back(column);
        Routines::After(nullptr, stayTime + 2 * growTime, [column] {
            std::erase(_releasing, column);
            ReleaseHeld();
        });
        next->Show();
    }
}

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
        _noticePanel->SetActive(false);
        if (onComplete)
            onComplete();
    });
    OnPanelHide.Raise(*this);
}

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

void NoticePanel::SetClipped(bool clipped) {
    Clip* clip = _noticePanel->Get<Clip>();
    (clip ? *clip : _noticePanel->Add<Clip>()).SetComponentEnabled(clipped);
}

}
