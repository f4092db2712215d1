/*
 * Turns the state of the other modules into scheduled notifications for the time the player is
 * away. A pause or Dispose runs SetAllNotifications, which asks each source for its times and
 * sends them on through Send and SendNotification; the end of a pause cancels them. Sources that
 * are absent or not ready are skipped. Delays are in seconds from now, so times on the real-time
 * clock have the current time subtracted first.
 */
#include "framework/services/notifications/NotificationsController.h"

#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "framework/core/time/CountdownTimer.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/core/update/PauseManager.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/services/deals/DealsModule.h"
#include "framework/services/notifications/NotificationsModule.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "platform/device/Preferences.h"
#include "platform/services/DateText.h"

namespace com::Ostavel::HalcyraFramework::inline Notifications {
namespace {

// Registering the channel and scheduling must use the same id.
constexpr const char* channelId = "Normal";

}

void NotificationToggle::SetEnabled(bool enabled) {
    // Setting the value it already has neither writes the preference nor raises the event.
    if (std::exchange(_isEnabled, enabled) == enabled)
        return;
    Preferences::SetInt(_preferenceKey, enabled);
    OnChange.Raise(enabled);
}

void NotificationToggle::Load() {
    // On when the player has never chosen. Loading does not raise OnChange.
    _isEnabled = Preferences::GetInt(_preferenceKey, 1) == 1;
}

NotificationsController::NotificationsController(NotificationsModule& context)
    : _context(context), _service(Services::Get<INotificationService>()) {
    // Only asks. AwaitPermission picks up the answer after Init.
    _service.RequestPermission();
}

void NotificationsController::Init() {
    for (NotificationToggle* toggle : Toggles())
        toggle->Load();
    PauseManager::Instance()->OnPauseChange.Subscribe(
        this, [this](bool paused) { paused ? SetAllNotifications() : CancelAllNotifications(); });
    _permission = Routines::Run(this, AwaitPermission());
}

void NotificationsController::Dispose() {
    // The manager may already be gone, and then there is nothing to unsubscribe from.
    if (PauseManager::HasInstance())
        PauseManager::Instance()->OnPauseChange.UnsubscribeAll(this);
    // Killed before scheduling, because the routine ends by cancelling everything and would wipe
    // out what the next line sets.
    _permission.Kill();
    SetAllNotifications();
    for (NotificationToggle* toggle : Toggles())
        toggle->OnChange.Clear();
}

void NotificationsController::SetAllNotifications() {
    // Leaving the scene after a pause schedules a second time; without this each notification
    // would be there twice.
    CancelAllNotifications();
    if (OfflineNotifications.IsEnabled())
        SetOfflineRewardNotification();
    if (MissionsNotifications.IsEnabled())
        SetMissionsNotifications();
    if (DealsNotifications.IsEnabled())
        SetDealNotifications();
    if (SpinWheelNotifications.IsEnabled())
        SetNewSpinWheelNotification();
    // The rest have no toggle and are set whatever the player switched off.
    SetNewEventGiftNotification();
    SetSpecialEventBeginsNotification();
    SetReminderNotifications();
}

void NotificationsController::CancelAllNotifications() {
    _service.CancelAll();
}

void NotificationsController::SendNotification(const std::string& title, const std::string& text, double delay) {
    const double fireTime = Time::Local() + delay;
    Diagnostics::Write(Format("NOTIFICATION: {0} : {1} - {2}", DateText(fireTime), title, text));
    if (_service.PermissionStatus() == EPermissionStatus::Allowed)
        _service.Schedule({title, text, "small", "big", fireTime}, channelId);
}

// Init loads and Dispose clears what is listed here, so a new toggle has to be added, and the
// array size with it.
std::array<NotificationToggle*, 4> NotificationsController::Toggles() {
    return {&OfflineNotifications, &MissionsNotifications, &DealsNotifications, &SpinWheelNotifications};
}

Routine NotificationsController::AwaitPermission() {
    co_await NextFrame();
    // The player may take any time to answer, so this checks again until the request is no longer
    // pending.
    co_await Until([this] { return _service.PermissionStatus() != EPermissionStatus::RequestPending; });
    Diagnostics::Write(Format("Notifications permision: {0}", NameOf(_service.PermissionStatus())));
    if (_service.PermissionStatus() == EPermissionStatus::Allowed) {
        RegisterChannels();
        // Drops what an earlier pause or scene left scheduled, now that play goes on.
        CancelAllNotifications();
    }
}

void NotificationsController::RegisterChannels() {
    // The channel refers to the group "Main", so the group is registered first.
    _service.RegisterGroup({"Main", "Main", "Main"});
    _service.RegisterChannel({"Main", channelId, "Default", "Default notifications"});
}

void NotificationsController::Send(const std::string& term, double delay) {
    SendNotification(Localization::Translate(term + "_Title"), Localization::Translate(term + "_Message"), delay);
}

void NotificationsController::SetOfflineRewardNotification() {
    if (const GeneratorsModule* generators = _context.Generators(); generators && generators->HasPersistence())
        Send("Notification_OfflineReward", generators->Offline().MaxOfflineTime());
}

void NotificationsController::SetMissionsNotifications() {
    const IDailyMissionsSchedule* missions = _context.DailyMissions();
    const auto timeLeft = missions ? missions->NextDailyMissionsTimeLeft() : std::nullopt;
    if (!timeLeft)
        return;
    Send("Notification_NewMissions", *timeLeft);
    // The reward can be claimed already, so this uses the short fixed delay, 60 seconds by
    // default.
    if (missions->IsRewardWaiting())
        Send("Notification_MissionsClaimReward", _context.Settings().instantNotificationDelay);
}

void NotificationsController::SetDealNotifications() {
    const DealsModule* module = _context.Deals();
    if (!module || !module->IsInitialized())
        return;
    const DealsController& deals = module->Controller();
    Send("Notification_NewDeal", deals.NextDealTime() - Time::Real());
    // A deal without end has nothing to warn of. One that ends in 14400 seconds, with the default
    // lead of 10800, is announced in 3600.
    if (deals.CurrentDeal() && deals.CurrentDeal()->DealDuration() > 0)
        Send("Notification_DealOverSoon",
             deals.CurrentDealEndTime() - Time::Real() - _context.Settings().dealOverSoonNotificationDelay);
}

void NotificationsController::SetNewSpinWheelNotification() {
    const TimerActionRewardedModule* module = _context.SpinWheel();
    if (!module || !module->IsInitialized())
        return;
    // Only a countdown has a fixed length to space the refills by. Any other timer gives null
    // here, and the loop sends nothing.
    const auto* timer = dynamic_cast<const CountdownTimer*>(module->Settings().RefreshTimer().get());
    const TimerActionRewardedController& spins = module->Controller();
    const double firstRefill = spins.RefreshTime() - Time::Real();
    // One for each missing spin. With 3 in total, 1 left, the first refill in 600 seconds and a
    // countdown of 3600, they come after 600 and 4200 seconds.
    for (int i = 0; timer && i < spins.TotalRewards() - spins.RewardsLeft(); ++i)
        Send("Notification_NewSpinWheel", firstRefill + double(i) * timer->CountdownDuration());
}

void NotificationsController::SetNewEventGiftNotification() {
    const IEventGiftSchedule* gifts = _context.EventDailyReward();
    const auto nextGift = gifts ? gifts->NextRewardEndTime() : std::nullopt;
    if (!nextGift)
        return;
    // Cut to whole seconds, so 12.7 becomes 12. The window is checked for the moment the gift is
    // due, not for now, so a gift due after the event's end is not announced.
    if (const double delay = std::trunc(*nextGift - Time::Real());
        gifts->IsInWindow(TimeHelper::GetTimestamp() + delay))
        Send("Notification_NewEventGift", delay);
}

void NotificationsController::SetSpecialEventBeginsNotification() {
    const ISpecialEventSchedule* event = _context.SpecialEvent();
    // An empty optional compares less than any number, so a missing event or time fails the test
    // just as a past beginning does.
    if (const auto beginTime = event ? event->SpecialEventBeginTime() : std::nullopt; beginTime > Time::Real())
        Send("SpecialEvent/Notification_SpecialEventBegins", *beginTime - Time::Real());
}

void NotificationsController::SetReminderNotifications() {
    const NotificationsSettings& settings = _context.Settings();
    // By default after 3, 7 and 30 days. They are cancelled when play goes on, so each shows only
    // after an absence that long.
    Send("Notification_ShortTimeReminder", settings.shortTimeReminderNotificationDelay);
    Send("Notification_MediumTimeReminder", settings.mediumTimeReminderNotificationDelay);
    Send("Notification_LongTimeReminder", settings.longTimeReminderNotificationDelay);
}

}
