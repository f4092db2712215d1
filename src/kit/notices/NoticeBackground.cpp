/*
 * Counts the banners that are up through the show and hide events of `NoticePanel`, and unfolds or
 * folds the strip when the count leaves or reaches zero. Two overlapping banners take it through
 * 1, 2, 1, 0, and the strip moves at the first and the last step.
 */
#include "kit/notices/NoticeBackground.h"

#include "engine/tween/Tweens.h"
#include "kit/notices/NoticePanel.h"

namespace com::Ostavel {
namespace {

constexpr float unfoldTime = 0.2f;

}

void NoticeBackground::Describe(Type<NoticeBackground>& type) {
    type.Extends<Behaviour>().Field("backgroundPanel", &NoticeBackground::_backgroundPanel);
}

void NoticeBackground::Start() {
    NoticePanel::OnPanelShow.Subscribe(this, &NoticeBackground::NoticePanel_OnPanelShow);
    NoticePanel::OnPanelHide.Subscribe(this, &NoticeBackground::NoticePanel_OnPanelHide);
}

void NoticeBackground::NoticePanel_OnPanelShow() {
    if (++_countNotices != 1)
        return;
    _currentTween.Kill();
    _backgroundPanel->SetScale({1, 0});
    _backgroundPanel->SetActive(true);
    _currentTween = Tweens::ScaleY(_backgroundPanel, 1, unfoldTime);
}

// The event comes as the banner starts to shrink, so the strip folds alongside it. If a new banner
// arrives meanwhile, killing this tween also keeps its callback from switching the strip off.
void NoticeBackground::NoticePanel_OnPanelHide() {
    if (--_countNotices != 0)
        return;
    _currentTween.Kill();
    _currentTween = Tweens::ScaleY(_backgroundPanel, 0, unfoldTime).OnComplete(this, [this] {
        _backgroundPanel->SetActive(false);
    });
}

}
