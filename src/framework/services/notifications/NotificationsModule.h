#pragma once

#include "framework/core/modules/Module.h"
#include "framework/services/notifications/NotificationSources.h"
#include "framework/services/notifications/NotificationsController.h"

namespace com::Ostavel::HalcyraFramework {
inline namespace Generators {
class GeneratorsModule;
}
inline namespace Deals {
class DealsModule;
}
inline namespace TimerActionRewarded {
class TimerActionRewardedModule;
}
}

namespace com::Ostavel::HalcyraFramework::inline Notifications {

/// All in seconds.
struct NotificationsSettings final : Asset {
    static void Describe(Type<NotificationsSettings>& type);

    int instantNotificationDelay = 60;
    /// How long before a deal's end the player is told.
    int dealOverSoonNotificationDelay = 10800;
    int shortTimeReminderNotificationDelay = 259200;
    int mediumTimeReminderNotificationDelay = 604800;
    int longTimeReminderNotificationDelay = 2592000;
};

/// Reminds the player of the market while the game is away.
class NotificationsModule final : public Module {
public:
    static void Describe(Type<NotificationsModule>& type);

    const NotificationsSettings& Settings() const { return *_settings; }
    /// Each setup makes it anew. Throws before the first.
    NotificationsController& Controller() const { return *Handle<NotificationsController>(_controller.get()); }

    // What there is to tell of. Each may be null.
    GeneratorsModule* Generators() const { return _generators; }
    IDailyMissionsSchedule* DailyMissions() const { return _dailyMissions; }
    DealsModule* Deals() const { return _deals; }
    TimerActionRewardedModule* SpinWheel() const { return _spinWheel; }
    IEventGiftSchedule* EventDailyReward() const { return _eventDailyReward; }
    ISpecialEventSchedule* SpecialEvent() const { return _specialEvent; }

private:
    void RunSetup(Callback callback) override;
    void RunInit(Callback callback) override;
    void Stop() override;

    NotificationsSettings* _settings = nullptr;
    GeneratorsModule* _generators = nullptr;
    IDailyMissionsSchedule* _dailyMissions = nullptr;
    DealsModule* _deals = nullptr;
    TimerActionRewardedModule* _spinWheel = nullptr;
    IEventGiftSchedule* _eventDailyReward = nullptr;
    ISpecialEventSchedule* _specialEvent = nullptr;

    std::unique_ptr<NotificationsController> _controller;
};

}
