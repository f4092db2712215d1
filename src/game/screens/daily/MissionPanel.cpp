/*
 * Shows one mission's texts, progress and video button. Setup binds the panel to its screen and
 * first mission, SetMissionValues redraws everything, and WriteTexts redraws the texts alone when
 * the language changes. A mission is replaced either by the screen through SetNewMission or by a
 * watched advert, and an active panel then slides out, is redrawn and slides back in.
 */
#include "game/screens/daily/MissionPanel.h"

#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "game/screens/daily/DailyMissionsScreen.h"
#include "game/shell/videos/WatchVideoButton.h"
#include "game/state/daily/missions/DailyMission.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr float offstage = 930;
constexpr float slideTime = 0.2f;

}

void MissionPanel::Describe(Type<MissionPanel>& type) {
    type.Extends<Behaviour>()
        .Field("descriptionText", &MissionPanel::_descriptionText)
        .Field("progressSlider", &MissionPanel::_progressSlider)
        .Field("progressCompleteSliderFill", &MissionPanel::_progressCompleteSliderFill)
        .Field("progressText", &MissionPanel::_progressText)
        .Field("watchVideoButton", &MissionPanel::_watchVideoButton);
}

void MissionPanel::Setup(DailyMissionsScreen& screen, std::shared_ptr<DailyMission> mission) {
    _screen = &screen;
    _mission = std::move(mission);
    _watchVideoButton->Setup(screen.Context().GetAdView(), false);
    SetMissionValues();
    Localization::OnLocalizeEvent.Subscribe(this, &MissionPanel::WriteTexts);
    DailyMission::OnComplete.Subscribe(this, [this](DailyMission& completed) {
        // OnComplete is shared by all missions, so each panel picks out its own.
        if (&completed == _mission.get())
            SetMissionValues();
    });
}

void MissionPanel::SetNewMission(std::shared_ptr<DailyMission> mission) {
    _mission = std::move(mission);
    // An inactive panel can skip the slide, since OnEnable draws the stored mission later.
    if (IsActiveInHierarchy())
        ChangeMission();
}

void MissionPanel::OnEnable() {
    // This can run before Setup, when there is no mission to draw.
    if (_mission)
        SetMissionValues();
}

void MissionPanel::SetMissionValues() {
    WriteTexts();
    IConditionController& task = _mission->CompleteConditionController();
    _progressSlider->SetValue(BigNumbersHelper::GetProgress(task.Progress(), task.CompleteValue()));
    _progressCompleteSliderFill->SetActive(_mission->Completed());

    // A completed mission, or one already swapped, loses its button.
    const bool canSwap = !_mission->Completed() && !_mission->Cycled();
    if (canSwap)
        _watchVideoButton->OfferRewardedAd("dailyMissionCycle",
                                           [this](bool rewarded) { RewardedAdCallback(rewarded); });
    _watchVideoButton->SetActive(canSwap);
}

void MissionPanel::WriteTexts() {
    IConditionController& task = _mission->CompleteConditionController();
    _descriptionText->SetText(task.Description());
    _progressText->SetText(_mission->Completed() ? Localization::Translate("Completed")
                                                 : BigNumbersHelper::FormatWithSuffix(task.Progress()) + "/" +
                                                       BigNumbersHelper::FormatWithSuffix(task.CompleteValue()));
}

void MissionPanel::ChangeMission() {
    // A new day can come in the middle of a swap, and two slides would fight over the position.
    _slide.Kill();
    _slide = Tweens::AnchorMoveX(this, -offstage, slideTime).OnComplete(this, [this] {
        // Redrawn at -930, then moved to 930 so that it comes back from the other side; the whole
        // trip takes 0.4 seconds.
        SetMissionValues();
        GetNode().SetAnchoredX(offstage);
        _slide = Tweens::AnchorMoveX(this, 0, slideTime);
    });
}

void MissionPanel::RewardedAdCallback(bool rewarded) {
    if (!rewarded)
        return;
    _mission->Cycle();
    ChangeMission();
    // Asked after Cycle, because this may have been the last mission that could be swapped.
    _screen->CheckCanWatchAd();
}

}
