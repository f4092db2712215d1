/*
 * Binds the notification settings and sources, and runs the controller through the module's life.
 * Setup makes the controller, Init starts it, and Stop disposes of it, which schedules the
 * notifications for the time away.
 */
#include "framework/services/notifications/NotificationsModule.h"

#include "framework/production/generators/GeneratorsModule.h"
#include "framework/services/deals/DealsModule.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"

namespace com::Ostavel::HalcyraFramework::inline Notifications {

void NotificationsSettings::Describe(Type<NotificationsSettings>& type) {
    using Self = NotificationsSettings;
    type.Field("instantNotificationDelay", &Self::instantNotificationDelay)
        .Field("dealOverSoonNotificationDelay", &Self::dealOverSoonNotificationDelay)
        .Field("shortTimeReminderNotificationDelay", &Self::shortTimeReminderNotificationDelay)
        .Field("mediumTimeReminderNotificationDelay", &Self::mediumTimeReminderNotificationDelay)
        .Field("longTimeReminderNotificationDelay", &Self::longTimeReminderNotificationDelay);
}

void NotificationsModule::Describe(Type<NotificationsModule>& type) {
    // The settings are dereferenced without a check, while each optional source is tested for null
    // before its use.
    type.Field("settings", &NotificationsModule::_settings)
        .Optional("generators", &NotificationsModule::_generators)
        .Optional("dailyMissions", &NotificationsModule::_dailyMissions)
        .Optional("deals", &NotificationsModule::_deals)
        .Optional("spinWheel", &NotificationsModule::_spinWheel)
        .Optional("eventDailyReward", &NotificationsModule::_eventDailyReward)
        .Optional("specialEvent", &NotificationsModule::_specialEvent);
}

void NotificationsModule::RunSetup(Callback callback) {
    // Replaces the controller of an earlier setup, so a reference to the old one must not be kept.
    _controller = std::make_unique<NotificationsController>(*this);
    callback();
}

void NotificationsModule::RunInit(Callback callback) {
    // Relies on the controller that RunSetup has made.
    _controller->Init();
    Routines::OnNextFrame(this, std::move(callback));
}

void NotificationsModule::Stop() {
    Module::Stop();
    // Null when the module stops before its first setup. The controller is kept after Dispose,
    // until the next setup.
    if (_controller)
        _controller->Dispose();
}

}
