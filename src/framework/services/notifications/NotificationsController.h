#pragma once

#include "engine/core/Routines.h"
#include "platform/services/notifications/INotificationService.h"

namespace com::Ostavel::HalcyraFramework::inline Notifications {

class NotificationsModule;

/// The player's switch for one group of notifications, kept in the preferences. It counts from the next pause.
class NotificationToggle {
public:
    explicit NotificationToggle(std::string_view preferenceKey) : _preferenceKey(preferenceKey) {}

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    void Load();

    Event<bool> OnChange;

private:
    std::string_view _preferenceKey;
    bool _isEnabled = true;
};

/// Schedules every notification when the game pauses or the scene is left, and cancels them all when play goes on.
class NotificationsController final : public Tracked {
public:
    explicit NotificationsController(NotificationsModule& context);

    void Init();
    void Dispose();

    NotificationToggle OfflineNotifications{"OfflineNotifications"};
    NotificationToggle MissionsNotifications{"MissionsNotifications"};
    NotificationToggle DealsNotifications{"DealsNotifications"};
    NotificationToggle SpinWheelNotifications{"SpinWheelNotifications"};

    /// Replaces whatever was scheduled.
    void SetAllNotifications();
    void CancelAllNotifications();
    /// Always logged, but scheduled only with the player's permission. `delay` is in seconds.
    void SendNotification(const std::string& title, const std::string& text, double delay);

private:
    std::array<NotificationToggle*, 4> Toggles();
    Routine AwaitPermission();
    void RegisterChannels();
    /// With the texts "<term>_Title" and "<term>_Message".
    void Send(const std::string& term, double delay);

    void SetOfflineRewardNotification();
    void SetMissionsNotifications();
    void SetDealNotifications();
    void SetNewSpinWheelNotification();
    void SetNewEventGiftNotification();
    void SetSpecialEventBeginsNotification();
    void SetReminderNotifications();

    NotificationsModule& _context;
    INotificationService& _service;
    RoutineHandle _permission;
};

}
