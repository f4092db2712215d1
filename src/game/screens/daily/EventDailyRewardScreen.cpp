/*
 * Brings up the day's gift and passes its pack to the reveal. The view listens for new gifts from
 * the module's setup on and opens the popup after a short wait. The screen then drops the chest
 * in, shows the confirm button when the drop has ended, and on Confirm claims the gift, starts the
 * reveal and closes.
 */
#include "game/screens/daily/EventDailyRewardScreen.h"

#include "framework/core/modules/When.h"
#include "game/screens/collection/packs/CardsPackAnimationController.h"
#include "game/screens/collection/packs/OpenCardsPacksScreen.h"
#include "game/shell/audio/GameAudioController.h"
#include "game/state/daily/gift/EventDailyRewardModule.h"
#include "kit/screens/ScreenTransition.h"

namespace com::Ostavel::Mirefold {

void EventDailyRewardScreen::Describe(Type<EventDailyRewardScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("confirmButton", &EventDailyRewardScreen::_confirmButton)
        .Field("chestContainer", &EventDailyRewardScreen::_chestContainer)
        .Action("Confirm", &EventDailyRewardScreen::Confirm);
}

void EventDailyRewardScreen::Confirm() {
    // A press that comes after the popup has closed must not claim a second time.
    if (!IsVisible())
        return;
    Context().GetOpenCardsPacksView().Show(Context().GetEventDailyRewardModule().Controller().ClaimReward());
    Hide();
}

void EventDailyRewardScreen::OnShowStart() {
    GameAudioController::Instance()->PlayTapEventMusic();
}

void EventDailyRewardScreen::OnPanelArrive() {
    _chestContainer->SetActive(true);
    const CardsPack& gift = Context().GetEventDailyRewardModule().Settings().CardsPackReward();
    auto& chest = gift.CardsPackPrefab().Instantiate<CardsPackAnimationController>(_chestContainer);
    // The button comes in only after the drop, so the gift can't be confirmed before then.
    // Subscribed before StartAnimation so that the end of the drop isn't missed.
    chest.OnDropEnd.Subscribe(this, [this] { ScreenTransition::PopIn(_confirmButton); });
    chest.StartAnimation();
}

void EventDailyRewardScreen::OnClosed() {
    GameAudioController::Instance()->PlayGameMusic();
}

void EventDailyRewardView::Describe(Type<EventDailyRewardView>& type) {
    type.Extends<ScreenView>()
        .Field("eventDailyRewardModule", &EventDailyRewardView::_eventDailyRewardModule)
        .FromScene("openCardsPacksView", &EventDailyRewardView::_openCardsPacksView);
}

OpenCardsPacksView& EventDailyRewardView::GetOpenCardsPacksView() const {
    return *_openCardsPacksView;
}

/// The controller is made at the module's setup, and offers a gift that is due before the module's init has ended.
void EventDailyRewardView::Start() {
    // If the setup has already run, its event could be missed for good, so the listener is
    // attached at once.
    if (_eventDailyRewardModule->IsSetup())
        ListenForGifts();
    else
        _eventDailyRewardModule->OnSetup.SubscribeOnce(this, &EventDailyRewardView::ListenForGifts);
}

void EventDailyRewardView::ListenForGifts() {
    _eventDailyRewardModule->Controller().OnNewDailyReward.Subscribe(
        this, [this] { WhenModulesLoaded(this, &EventDailyRewardView::InitShow); });
}

Routine EventDailyRewardView::DoShow() {
    co_await Seconds(1);
    // A gift announced while the popup is up doesn't open it again.
    if (IsVisible())
        co_return;
    // front() needs a screen to exist, and with none open the popup shows straight away.
    if (!ViewManager::CurrentScreens().empty()) {
        co_await Raised(ViewManager::CurrentScreens().front()->OnHide);
        // Its view may not have unlocked the camera yet, and would undo this popup's lock.
        co_await NextLateUpdate();
    }
    Show();
}

}
