/*
 * Plays the part of the device's notifications by writing accepted ones to a log. A group must be
 * registered before its channels, and a channel before anything is scheduled on it.
 */
#include "platform/services/notifications/LocalNotificationService.h"

#include "engine/core/Time.h"
#include "platform/files/Files.h"
#include "platform/services/DateText.h"

namespace com::Ostavel {

void LocalNotificationService::RequestPermission() {
    // Only the first request starts the question, whose empty routine does nothing but take time.
    if (!std::exchange(_wasAsked, true))
        _question = Later([] {});
}

EPermissionStatus LocalNotificationService::PermissionStatus() const {
    using enum EPermissionStatus;
    if (!_wasAsked)
        return NotRequested;
    // Stands before the answer, so "pending" hides "denied" when both are set.
    if (_question.IsRunning() || Has("pending"))
        return RequestPending;
    return Has("denied") ? Denied : Allowed;
}

void LocalNotificationService::RegisterChannel(const Channel& channel) {
    if (_groups.contains(channel.groupId))
        _channels.insert(channel.id);
}

void LocalNotificationService::Schedule(const Notification& notification, const std::string& channelId) {
    // A time equal to now is still accepted.
    if (notification.fireTime >= Time::Local() && _channels.contains(channelId))
        Record(Format("{0} [{1}] {2} - {3}", DateText(notification.fireTime), channelId, notification.title,
                      notification.text));
}

void LocalNotificationService::CancelAll() {
    // The log is the whole schedule, so removing it cancels everything; the channels stay
    // registered.
    WarnOnFailure(File(".log"), [&] { Files::Remove(File(".log")); });
}

}
