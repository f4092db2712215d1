/*
 * Fills a row with one mission's description, icon and progress, and keeps the progress up to
 * date. Setup draws the row once and then, unless the mission is completed, subscribes
 * ShowProgress to two signals, each of which makes it read the mission afresh.
 */
#include "game/screens/special_event/missions/EventMissionPanel.h"

#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/core/numbers/BigNumbersHelper.h"
#include "game/state/special_event/missions/EventMission.h"

namespace com::Ostavel::Mirefold {

void EventMissionPanel::Describe(Type<EventMissionPanel>& type) {
    type.Extends<Behaviour>()
        .Field("descriptionText", &EventMissionPanel::_descriptionText)
        .Field("iconImage", &EventMissionPanel::_iconImage)
        .Field("progressSlider", &EventMissionPanel::_progressSlider)
        .Field("progressImage", &EventMissionPanel::_progressImage)
        .Field("progressFullFill", &EventMissionPanel::_progressFullFill)
        .Field("progressText", &EventMissionPanel::_progressText);
}

void EventMissionPanel::Setup(std::shared_ptr<EventMission> mission) {
    _mission = std::move(mission);
    _descriptionText->SetText(_mission->CompleteConditionController().Description());
    _iconImage->SetSprite(_mission->Model().Icon());
    ShowProgress();
    // Asked after ShowProgress, since that may itself complete the mission; a completed row has
    // nothing more to follow.
    if (_mission->Completed())
        return;
    // OnProgress belongs to this mission's condition, while OnComplete below is shared by all
    // missions, so a row is also redrawn when another one completes.
    _mission->CompleteConditionController().OnProgress.Subscribe(this, &EventMissionPanel::ShowProgress);
    // The last progress comes before the mission counts as completed.
    EventMission::OnComplete.Subscribe(this, &EventMissionPanel::ShowProgress);
}

void EventMissionPanel::ShowProgress() {
    IConditionController& condition = _mission->CompleteConditionController();
    // First, since reading it may complete the mission.
    const double progress = condition.Progress();
    _progressImage->SetActive(!_mission->Completed());
    _progressFullFill->SetActive(_mission->Completed());
    // Once completed, the row leaves the slider at its last value and swaps the count for a word.
    if (_mission->Completed()) {
        _progressText->SetTerm("Completed");
        return;
    }
    _progressText->SetText(fmt::format("{}/{}", BigNumbersHelper::FormatWithSuffix(progress),
                                       BigNumbersHelper::FormatWithSuffix(condition.CompleteValue())));
    _progressSlider->SetValue(BigNumbersHelper::GetProgress(progress, condition.CompleteValue()));
}

}
