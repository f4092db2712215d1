/*
 * Switches the marks on tabs and links according to what the game's controllers and screens
 * report. The badges share one pattern: Start subscribes to the events that can change the answer
 * and also reads the present state, because an event tells only of later changes. Those built on
 * NotifyIcon switch themselves, while those built on LinkNotification go through SetOn. Where a
 * module is involved, its controller is touched only after WhenInitialized has called back.
 */
#include "game/tutorials/notices/Badges.h"

#include "framework/core/modules/When.h"
#include "framework/production/expansions/GeneratorExpansionsController.h"
#include "game/screens/collection/cards/CardsScreen.h"
#include "game/screens/daily/DailyMissionsScreen.h"
#include "game/screens/market/recipes/ImprovesView.h"
#include "game/shell/links/LinkIcons.h"
#include "game/state/cards/Card.h"
#include "game/state/daily/missions/DailyMission.h"
#include "game/state/daily/missions/DailyMissionsModule.h"
#include "game/state/objectives/GeneratorObjectivesController.h"
#include "game/state/videos/RewardEvents.h"

namespace com::Ostavel::Mirefold {

void CardsNotification::Describe(Type<CardsNotification>& type) {
    type.Extends<NotifyIcon>().FromScene("cardsView", &CardsNotification::_cardsView);
}

void CardsNotification::Start() {
    // Either half of the condition can change alone, so both events lead to the same Evaluate,
    // which works the answer out afresh.
    Card::OnNotifyChange.Subscribe(this, &CardsNotification::Evaluate);
    _cardsView->OnEnableChange.Subscribe(this, &CardsNotification::Evaluate);
    Evaluate();
}

void CardsNotification::Evaluate() {
    SetActive(_cardsView->Enabled() && Card::HasNotifies());
}

void ExpandGeneratorNotification::Start() {
    // The event's argument is passed straight to SetActive, so the mark follows it both ways. The
    // line below covers a reward that was claimable before this subscription.
    GeneratorExpansionsController::OnCanClaimSomeRewardChange.Subscribe(this, &Component::SetActive);
    SetActive(GeneratorExpansionsController::CanClaimSomeReward());
}

void ObjectivesNotification::Start() {
    GeneratorObjectivesController::OnCanClaimSomeRewardChange.Subscribe(this, &Component::SetActive);
    SetActive(GeneratorObjectivesController::CanClaimSomeReward());
}

void ImprovesNotification::Describe(Type<ImprovesNotification>& type) {
    type.Extends<NotifyIcon>().FromScene("improvesView", &ImprovesNotification::_improvesView);
}

// The first state asks whether anything can be bought at all, and later ones go through Evaluate,
// which compares positions. Hiding the list puts the mark out without asking either.
void ImprovesNotification::Start() {
    _improvesView->OnEnableChange.Subscribe(this, &ImprovesNotification::Evaluate);
    _improvesView->OnLastAffordableImproveChange.Subscribe(this, &ImprovesNotification::Evaluate);
    _improvesView->OnHide.Subscribe(this, [this] { SetActive(false); });
    SetActive(_improvesView->Enabled() && _improvesView->CanPurchase());
}

// Lit while the last affordable index lies beyond the new one: with 4 and 6 the mark is on, with 6
// and 6 it is off, as the comparison is strict.
void ImprovesNotification::Evaluate() {
    SetActive(_improvesView->Enabled() &&
              _improvesView->NewImproveGlobalIndex() < _improvesView->LastAffordableImproveGlobalIndex());
}

void PrestigeNotification::Describe(Type<PrestigeNotification>& type) {
    type.Extends<NotifyIcon>().Field("prestigeModule", &PrestigeNotification::_prestigeModule);
}

void PrestigeNotification::Start() {
    // Dark until the module is ready, so the mark does not show a state that has not been read
    // yet.
    SetActive(false);
    WhenInitialized(this, _prestigeModule, [this] {
        SetActive(_prestigeModule->Controller().PrestigeAvailable());
        // One event is enough, since nothing in this class turns the mark off again after it has
        // been lit.
        _prestigeModule->Controller().OnPrestigeAvailable.SubscribeOnce(this, [this] { SetActive(true); });
    });
}

void LinkNotification::Describe(Type<LinkNotification>& type) {
    type.Extends<Behaviour>()
        .Field("notifyIcon", &LinkNotification::_notifyIcon)
        .Field("linkIcon", &LinkNotification::_linkIcon);
}

// The badge and the link's animation change together here, so subclasses should not switch either
// one alone.
void LinkNotification::SetOn(bool on) {
    _notifyIcon->SetActive(on);
    on ? _linkIcon->PlayAnimation() : _linkIcon->StopAnimation();
}

void DailyMissionsNotification::Describe(Type<DailyMissionsNotification>& type) {
    type.Extends<LinkNotification>()
        .FromScene("dailyMissionsView", &DailyMissionsNotification::_dailyMissionsView)
        .Field("dailyMissionsModule", &DailyMissionsNotification::_dailyMissionsModule);
}

void DailyMissionsNotification::Start() {
    SetOn(false);
    WhenInitialized(this, _dailyMissionsModule, &DailyMissionsNotification::Bind);
}

// Three events light the mark outright, since each by itself means there is something to look at.
// Claiming the reward or closing the screen may leave nothing to do, so these two run the full
// test instead.
void DailyMissionsNotification::Bind() {
    const auto light = [this] { SetOn(true); };
    _dailyMissionsModule->Controller().OnDailyMissionsReset.Subscribe(this, light);
    _dailyMissionsModule->Controller().OnAllMissionsComplete.Subscribe(this, light);
    DailyMission::OnComplete.Subscribe(this, light);
    DailyMissionsController::OnRewardClaim.Subscribe(this, &DailyMissionsNotification::Evaluate);
    _dailyMissionsView->OnHide.Subscribe(this, &DailyMissionsNotification::Evaluate);
    Evaluate();
}

// Goes dark only when all missions are done and the reward is claimed as well. With every mission
// done but the reward unclaimed, the second half is true and the mark stays on.
void DailyMissionsNotification::Evaluate() {
    const DailyMissionsController& day = _dailyMissionsModule->Controller();
    SetOn(!day.AllDailyMissionsCompleted() || !day.RewardClaimed());
}

void SpinWheelNotification::Describe(Type<SpinWheelNotification>& type) {
    type.Extends<LinkNotification>().Field("spinWheelModule", &SpinWheelNotification::_spinWheelModule);
}

void SpinWheelNotification::Start() {
    SetOn(false);
    WhenInitialized(this, _spinWheelModule, [this] {
        // The timer can make a reward available and taking one can use it up, so both events ask
        // the controller again.
        _spinWheelModule->Controller().OnTimerRefresh.Subscribe(this, &SpinWheelNotification::Evaluate);
        RewardEvents::OnSpinWheelTakeReward.Subscribe(this, &SpinWheelNotification::Evaluate);
        Evaluate();
    });
}

void SpinWheelNotification::Evaluate() {
    SetOn(_spinWheelModule->Controller().CanTakeReward());
}

}
