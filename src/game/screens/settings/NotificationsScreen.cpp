/*
 * Binds eight content actions to four notification toggles and mirrors the toggles in on/off
 * buttons. The toggles live in the controller that the view hands out, and the screen keeps no
 * copy. A press goes from the action to Switch, which changes one toggle and then redraws the four
 * buttons from the controller.
 */
#include "game/screens/settings/NotificationsScreen.h"

#include "game/shell/audio/GameAudioController.h"

namespace com::Ostavel::Mirefold {

void NotificationsScreen::Describe(Type<NotificationsScreen>& type) {
    using Self = NotificationsScreen;
    using Kinds = NotificationsController;
    type.Extends<ScreenBehaviour>()
        .Field("offlineNotificationsButton", &Self::_offlineNotificationsButton)
        .Field("missionsNotificationsButton", &Self::_missionsNotificationsButton)
        .Field("dealsNotificationsButton", &Self::_dealsNotificationsButton)
        .Field("spinWheelNotificationsButton", &Self::_spinWheelNotificationsButton)
        .Action("SetOfflineNotificationsOn", &Self::Switch<&Kinds::OfflineNotifications, true>)
        .Action("SetOfflineNotificationsOff", &Self::Switch<&Kinds::OfflineNotifications, false>)
        .Action("SetMissionsNotificationsOn", &Self::Switch<&Kinds::MissionsNotifications, true>)
        .Action("SetMissionsNotificationsOff", &Self::Switch<&Kinds::MissionsNotifications, false>)
        .Action("SetDealsNotificationsOn", &Self::Switch<&Kinds::DealsNotifications, true>)
        .Action("SetDealsNotificationsOff", &Self::Switch<&Kinds::DealsNotifications, false>)
        .Action("SetSpinWheelNotificationsOn", &Self::Switch<&Kinds::SpinWheelNotifications, true>)
        .Action("SetSpinWheelNotificationsOff", &Self::Switch<&Kinds::SpinWheelNotifications, false>);
}

void NotificationsScreen::ShowSwitches() {
    const NotificationsController& notifications = Context().Notifications();
    _offlineNotificationsButton->SetOn(notifications.OfflineNotifications.IsEnabled());
    _missionsNotificationsButton->SetOn(notifications.MissionsNotifications.IsEnabled());
    _dealsNotificationsButton->SetOn(notifications.DealsNotifications.IsEnabled());
    _spinWheelNotificationsButton->SetOn(notifications.SpinWheelNotifications.IsEnabled());
}

// The member pointer picks the toggle and the flag its new state, so
// Switch<&Kinds::DealsNotifications, false> calls SetEnabled(false) on DealsNotifications. Both
// are template arguments so that each action is a method without parameters. The body stands in
// this source file, so only code here can instantiate it.
template <NotificationToggle NotificationsController::*toggle, bool enabled>
void NotificationsScreen::Switch() {
    (Context().Notifications().*toggle).SetEnabled(enabled);
    GameAudioController::Instance()->PlaySwitchSound();
    // Reads the state back, so the buttons show what the toggles report and not what was asked
    // for.
    ShowSwitches();
}

void NotificationsView::Describe(Type<NotificationsView>& type) {
    type.Extends<ScreenView>().Field("notificationsModule", &NotificationsView::_notificationsModule);
}

}
