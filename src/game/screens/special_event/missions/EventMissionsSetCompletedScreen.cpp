/*
 * Listens for the end of a set's missions, waits until no other view is open and then shows the
 * prize, with a button that swaps this notice for the missions view. The view does the listening
 * and the waiting, while the screen reads the prize from the current set when it is set up.
 * Nothing here takes the reward.
 */
#include "game/screens/special_event/missions/EventMissionsSetCompletedScreen.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/core/modules/When.h"
#include "game/screens/special_event/missions/EventMissionsScreen.h"
#include "game/state/special_event/missions/EventMissionsModule.h"
#include "kit/cameras/VerticalDraggableCamera.h"

namespace com::Ostavel::Mirefold {

void EventMissionsSetCompletedScreen::Describe(Type<EventMissionsSetCompletedScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("rewardText", &EventMissionsSetCompletedScreen::_rewardText)
        .Field("rewardIcon", &EventMissionsSetCompletedScreen::_rewardIcon)
        .Action("GoToMissionsEvent", &EventMissionsSetCompletedScreen::GoToMissionsEvent);
}

void EventMissionsSetCompletedScreen::GoToMissionsEvent() {
    Hide();
    Context().GetEventMissionsView().Show();
}

void EventMissionsSetCompletedScreen::OnSetup() {
    const EventMissionsModule& module = Context().GetEventMissionsModule();
    // A current set must exist by now, since the result is dereferenced without a test.
    const EventMissionsSetModel& set = *module.Controller().CurrentMissionsSet();
    const CardsPack* pack = set.CardsPackReward();
    // Exactly one of the two is active: a card pack takes precedence, and the currency amount is
    // written only when there is no pack.
    _rewardIcon->SetActive(pack != nullptr);
    _rewardText->SetActive(!pack);
    if (pack)
        _rewardIcon->SetSprite(pack->CloseIcon());
    else
        _rewardText->SetText(module.RewardCurrency().Model().FormatCurrencyWithColor(set.CurrencyReward()));
}

void EventMissionsSetCompletedView::Describe(Type<EventMissionsSetCompletedView>& type) {
    type.Extends<ScreenView>()
        .Field("eventMissionsModule", &EventMissionsSetCompletedView::_eventMissionsModule)
        .FromScene("eventMissionsView", &EventMissionsSetCompletedView::_eventMissionsView);
}

EventMissionsView& EventMissionsSetCompletedView::GetEventMissionsView() const {
    return *_eventMissionsView;
}

void EventMissionsSetCompletedView::Start() {
    WhenInitialized(this, _eventMissionsModule, [this] {
        _eventMissionsModule->Controller().OnAllMissionsComplete.Subscribe(
            this, &EventMissionsSetCompletedView::ShowWhenFree);
    });
}

void EventMissionsSetCompletedView::HideEnd() {
    ScreenView::HideEnd();
    // GoToMissionsEvent shows the missions right after Hide(), so they may be visible by the time
    // this view has gone. The camera is then left locked for them.
    if (!_eventMissionsView->IsVisible())
        CameraDrag()->SetMovementLocked(false);
}

void EventMissionsSetCompletedView::ShowWhenFree() {
    // Dropping the earlier wait leaves at most one pending, however often the event is raised.
    _wait.Kill();
    _wait = ViewManager::WhenStackIsEmpty(this, {.delay = 0.5}, [this] {
        // The reward may have been taken during the wait, so this is asked when the stack is empty
        // and not when the event arrives.
        if (_eventMissionsModule->Controller().CanTakeReward())
            Show();
    });
}

}
