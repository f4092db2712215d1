/*
 * Draws the event's invitation in one of two states and moves between them on the event's own
 * signals. OnSetup counts the cards and picks a state: ahead, the button is locked and the time to
 * the beginning runs; running, the button works and the time to the end runs. The beginning turns
 * the first into the second, and the end hides the screen. Both states share one text and one
 * countdown handle.
 */
#include "game/screens/special_event/SpecialEventEnterScreen.h"

#include "engine/text/Text.h"
#include "framework/core/scenes/ScenesManager.h"
#include "game/screens/special_event/Countdown.h"
#include "game/shell/videos/AdView.h"
#include "game/state/cards/CardsModule.h"
#include "game/state/special_event/SpecialEventModule.h"
#include "kit/buttons/Button.h"

namespace com::Ostavel::Mirefold {

void SpecialEventEnterScreen::Describe(Type<SpecialEventEnterScreen>& type) {
    type.Extends<ScreenBehaviour>()
        .Field("goButton", &SpecialEventEnterScreen::_goButton)
        .Field("goButtonText", &SpecialEventEnterScreen::_goButtonText)
        .Field("timeText", &SpecialEventEnterScreen::_timeText)
        .Field("cardsQuantityText", &SpecialEventEnterScreen::_cardsQuantityText)
        .Field("interstitialKey", &SpecialEventEnterScreen::_interstitialKey)
        .Action("GoToSpecialEvent", &SpecialEventEnterScreen::GoToSpecialEvent);
}

void SpecialEventEnterScreen::GoToSpecialEvent() {
    const auto enter = [this] {
        OnInteract.Raise();
        ScenesManager::ChangeScene(Context().GetSpecialEventModule().Settings().GetScene());
    };
    // The scene change is handed over as a callback for the advert call to run, and WhileAlive
    // ties it to this screen, which the callback uses.
    Context().GetAdView().TryShowInterstitialAd(_interstitialKey, WhileAlive(this, enter));
}

void SpecialEventEnterScreen::OnSetup() {
    size_t cards = 0;
    // Sums over the sets: two sets of 9 and 12 cards show as x21.
    for (const CardsSet* set : Context().SpecialEventCardsModule().Settings().CardsSets())
        cards += set->CardsLegendaryLast().size();
    _cardsQuantityText->SetText("x" + std::to_string(cards));

    Context().GetSpecialEventModule().Controller().IsEventActive() ? ShowRunning() : ShowAhead();
}

void SpecialEventEnterScreen::ShowAhead() {
    SpecialEventModule& module = Context().GetSpecialEventModule();
    _goButton->SetEnabled(false);
    _goButtonText->SetTerm("SpecialEvent/SpecialEvent_Enter_GoButton_Locked");
    // The lambda is still called after this method returns, which works because it refers to the
    // module itself and not to a local object.
    _countdown = ShowCountdown(
        *_timeText, [&module] { return module.Controller().TimeToBegin(); },
        "SpecialEvent/SpecialEvent_Enter_BeginTimeLeft");
    module.Controller().OnBegin.SubscribeOnce(this, [this] { ShowRunning(); });
}

void SpecialEventEnterScreen::ShowRunning() {
    SpecialEventModule& module = Context().GetSpecialEventModule();
    _goButton->SetEnabled(true);
    _goButtonText->SetTerm("SpecialEvent/SpecialEvent_Enter_GoButton");
    // Coming from ShowAhead, the countdown to the beginning still writes to the same text and has
    // to stop first.
    _countdown.Kill();
    _countdown = ShowCountdown(
        *_timeText, [&module] { return module.Controller().TimeToEnd(); },
        "SpecialEvent/SpecialEvent_Enter_EndTimeLeft");
    module.Controller().OnEnd.SubscribeOnce(this, [this] {
        _goButton->SetEnabled(false);
        _countdown.Kill();
        Hide();
    });
}

void SpecialEventEnterView::Describe(Type<SpecialEventEnterView>& type) {
    type.Extends<ScreenView>()
        .Field("specialEventModule", &SpecialEventEnterView::_specialEventModule)
        .Field("specialEventCardsModule", &SpecialEventEnterView::_specialEventCardsModule)
        .FromScene("adView", &SpecialEventEnterView::_adView);
}

AdView& SpecialEventEnterView::GetAdView() const {
    return *_adView;
}

}
