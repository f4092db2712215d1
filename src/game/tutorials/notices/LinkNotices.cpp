/*
 * Raises the banners that belong to links: daily missions, objectives, building expansions and the
 * wheel. Subscriptions are made in Link_OnUnlock or Init, and a handler first stores what the
 * banner is about and then calls Request. Refresh writes the text from that stored subject and
 * CleanUp drops it, unless another request is waiting that still needs it.
 */
#include "game/tutorials/notices/LinkNotices.h"

#include "engine/text/Text.h"
#include "framework/core/modules/When.h"
#include "framework/production/generators/Generator.h"
#include "game/screens/market/expansions/ExpandGeneratorsScreen.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/state/daily/missions/DailyMission.h"
#include "game/state/daily/missions/DailyMissionsModule.h"
#include "game/state/objectives/GeneratorObjectivesController.h"
#include "game/state/objectives/ObjectivesModule.h"

namespace com::Ostavel::Mirefold {

void DailyMissionsNoticePanel::Describe(Type<DailyMissionsNoticePanel>& type) {
    type.Extends<MissionsLinkNotice>()
        .Field("dailyMissionsModule", &DailyMissionsNoticePanel::_dailyMissionsModule)
        .Field("messageText", &DailyMissionsNoticePanel::_messageText);
}

// Not before, or a tap would open the missions ahead of the cards tutorial.
void DailyMissionsNoticePanel::Link_OnUnlock(bool) {
    // The mission is stored before the request, so the banner has its subject if it shows at once.
    // The text for all missions is set after the request, because Refresh writes the ordinary one
    // and would replace it.
    DailyMission::OnComplete.Subscribe(this, [this](DailyMission& mission) {
        Setup(mission);
        Request();
        // The missions heard of the last completion before the banner did, and have told that all are done.
        if (_isVisible && _dailyMissionsModule->Controller().AllDailyMissionsCompleted())
            _messageText->SetTerm("Mission_Notice_All");
    });
    // Covers the case in which the last mission is announced while a banner is already up: only
    // its text changes, and no request is made.
    WhenInitialized(this, _dailyMissionsModule, [this] {
        _dailyMissionsModule->Controller().OnAllMissionsComplete.Subscribe(
            this, [this] { _messageText->SetTerm("Mission_Notice_All"); });
    });
}

// Keeps a pointer and not a copy, so the mission must outlive its banner.
void DailyMissionsNoticePanel::Setup(DailyMission& mission) {
    _mission = &mission;
}

void DailyMissionsNoticePanel::Refresh() {
    _messageText->SetTerm("Mission_Notice");
    GameAudioController::Instance()->PlayMissionCompleteSound();
}

// Reports false when no mission is stored, so it can be called after CleanUp.
void DailyMissionsNoticePanel::Notify(bool tapped) {
    OnNotice.Raise(_mission && _mission->Completed(), tapped);
}

// A waiting request has already put its mission into _mission. Clearing it now would leave the
// next banner without a subject.
void DailyMissionsNoticePanel::CleanUp() {
    if (IsRequestWaiting())
        return;
    _mission = {};
    _messageText->SetText("");
}

void ObjectiveNoticePanel::Describe(Type<ObjectiveNoticePanel>& type) {
    type.Extends<ObjectivesLinkNotice>().Field("objectivesModule", &ObjectiveNoticePanel::_objectivesModule);
}

// Subscribes to the chains that exist at this moment, so the objectives must be in place before
// Init runs.
void ObjectiveNoticePanel::Init() {
    for (const auto& chain : _objectivesModule->Controller().GetGeneratorObjectives()) {
        chain->OnCanClaimRewardChange.Subscribe(this, [this](GeneratorObjectivesController& changed) {
            // The event tells of changes both ways, and only a reward that has become claimable is
            // worth a banner.
            if (changed.CanClaimReward())
                Request();
        });
    }
}

void ExpandGeneratorNoticePanel::Describe(Type<ExpandGeneratorNoticePanel>& type) {
    type.Extends<BuildingLinkNotice>()
        .FromScene("expansionsView", &ExpandGeneratorNoticePanel::_expansionsView)
        .Field("messageText", &ExpandGeneratorNoticePanel::_messageText);
}

void ExpandGeneratorNoticePanel::GoTo() {
    Follow([this] { _expansionsView->Show(_building); });
}

void ExpandGeneratorNoticePanel::Link_OnUnlock(bool) {
    Init();
}

void ExpandGeneratorNoticePanel::Init() {
    GeneratorExpansionsController::OnCanClaimRewardChange.Subscribe(
        this, [this](GeneratorExpansionsController& building) {
            // A building at level 1 gets no banner even with a reward to claim; from level 2 on it
            // does.
            if (!building.CanClaimReward() || building.GetGenerator().Level() < 2)
                return;
            // Refresh dereferences _building without a test, so it has to be set before the
            // request.
            Setup(building);
            Request();
        });
}

void ExpandGeneratorNoticePanel::Refresh() {
    // A building with a reward has built its current step, and the index stays within the track.
    const Expansion& step = _building->Expansions().at(_building->CurrentExpansionIndex());
    // The multiplier fills the placeholder of the translated sentence, so this is set as finished
    // text and not as a term.
    _messageText->SetText(Localization::Translate("BuildingExpansion_Notice", step.GeneratorPowerMultiplicator()));
}

// The pointer is kept while a request waits, because Refresh will need it for that banner.
void ExpandGeneratorNoticePanel::CleanUp() {
    if (IsRequestWaiting())
        return;
    _building = nullptr;
    _messageText->SetText("");
}

void SpinWheelNoticePanel::Describe(Type<SpinWheelNoticePanel>& type) {
    type.Extends<WheelLinkNotice>().Field("spinWheelModule", &SpinWheelNoticePanel::_spinWheelModule);
}

// The controller is used without waiting for initialization, so the module must be ready when this
// runs.
void SpinWheelNoticePanel::Init() {
    _spinWheelModule->Controller().OnTimerRefresh.Subscribe(this, [this] { Request(); });
}

void SpinWheelNoticePanel::Link_OnUnlock(bool isNew) {
    Init();
    // A link that is newly unlocked gets a banner at once; for one that was open before, the next
    // timer refresh brings it.
    if (isNew)
        Request();
}

}
