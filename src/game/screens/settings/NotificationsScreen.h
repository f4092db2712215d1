/*
 * Declares a settings panel with four notification toggles and the view that lends it their
 * controller. The screen reaches the controller only through its view.
 */
#pragma once

#include "framework/services/notifications/NotificationsModule.h"
#include "game/screens/settings/OnOffButton.h"
#include "game/screens/settings/SettingsPanel.h"

namespace com::Ostavel::Mirefold {

class NotificationsView;

/// The player's four switches for notifications.
class NotificationsScreen : public SettingsPanelOf<NotificationsView> {
public:
    static void Describe(Type<NotificationsScreen>& type);

private:
    // Reads the toggles at each show, not once at setup, so a change made while the panel was
    // closed is picked up.
    void OnShowStart() override { ShowSwitches(); }
    void ShowSwitches();
    template <NotificationToggle NotificationsController::*toggle, bool enabled>
    void Switch();

    Handle<OnOffButton> _offlineNotificationsButton;
    Handle<OnOffButton> _missionsNotificationsButton;
    Handle<OnOffButton> _dealsNotificationsButton;
    Handle<OnOffButton> _spinWheelNotificationsButton;
};

class NotificationsView : public SettingsPanelViewOf<NotificationsScreen> {
public:
    NotificationsView() : SettingsPanelViewOf(EScreen::Settings_Notifications) {}
    static void Describe(Type<NotificationsView>& type);

    NotificationsController& Notifications() const { return _notificationsModule->Controller(); }

private:
    // Filled in through Describe. It must be set before the panel shows, since ShowSwitches
    // reaches the controller through it.
    NotificationsModule* _notificationsModule = nullptr;
};

}
