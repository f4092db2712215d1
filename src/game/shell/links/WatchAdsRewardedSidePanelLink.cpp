/*
 * Shows how far the player is towards the next video prize, and opens the screen for it. Reveal
 * waits for the module, then subscribes UpdateStatus to the prize controller's events and runs it
 * once. UpdateStatus works the whole display out afresh from the controller, so it does not matter
 * which event called it.
 */
#include "game/shell/links/WatchAdsRewardedSidePanelLink.h"

#include "engine/localization/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/core/modules/When.h"
#include "game/screens/watch_videos/WatchVideoRewardedScreen.h"
#include "game/shell/links/LinkIcons.h"

namespace com::Ostavel::Mirefold {

void WatchAdsRewardedSidePanelLink::Describe(Type<WatchAdsRewardedSidePanelLink>& type) {
    using Link = WatchAdsRewardedSidePanelLink;
    type.Extends<SidePanelLink>()
        .Field("watchVideoRewardedModule", &Link::_watchVideoRewardedModule)
        .FromScene("watchVideoRewardedView", &Link::_watchVideoRewardedView)
        .Field("progressSlider", &Link::_progressSlider)
        .Field("fullSliderPanel", &Link::_fullSliderPanel)
        .Field("progressText", &Link::_progressText)
        .Field("watchAdsRewardedIcon", &Link::_watchAdsRewardedIcon)
        .Field("notifyIcon", &Link::_notifyIcon)
        .Action("ShowWatchVideoRewarded", &Link::ShowWatchVideoRewarded);
}

void WatchAdsRewardedSidePanelLink::ShowWatchVideoRewarded() {
    OnInteract.Raise();
    _watchVideoRewardedView->Show();
}

// Unlike the base version, this does not show the panel outright: UpdateStatus does so only if
// rewards are left.
void WatchAdsRewardedSidePanelLink::Reveal() {
    WhenInitialized(this, _watchVideoRewardedModule, [this] {
        TimerActionRewardedController& prize = _watchVideoRewardedModule->Controller();
        for (Event<>* change : {&prize.OnTimerRefresh, &prize.OnActionProgress, &prize.OnCanTakeReward})
            change->Subscribe(this, &WatchAdsRewardedSidePanelLink::UpdateStatus);
        prize.OnTakeReward.Subscribe(this, &WatchAdsRewardedSidePanelLink::UpdateStatus);
        UpdateStatus();
    });
}

void WatchAdsRewardedSidePanelLink::UpdateStatus() {
    const TimerActionRewardedController& prize = _watchVideoRewardedModule->Controller();
    ShowPanel(prize.RewardsLeft() > 0);
    _fullSliderPanel->SetActive(prize.CanTakeReward());
    _notifyIcon->SetActive(prize.CanTakeReward());
    // A prize that is ready needs no progress, so the slider keeps its last values. Repeated
    // updates do not restart the icon, as PlayAnimation does nothing while it plays.
    if (prize.CanTakeReward()) {
        _progressText->SetTerm("ClaimReward");
        _watchAdsRewardedIcon->PlayAnimation();
        return;
    }
    _watchAdsRewardedIcon->StopAnimation();
    // With 2 of 5 videos watched, the slider stands at 2 with a maximum of 5 and the text reads
    // "2/5".
    _progressSlider->SetMaxValue(static_cast<float>(std::trunc(prize.ActionCompleteValue())));
    _progressSlider->SetValue(static_cast<float>(prize.ActionProgress()));
    _progressText->SetText(Format("{0:F0}/{1:F0}", prize.ActionProgress(), prize.ActionCompleteValue()));
}

}
