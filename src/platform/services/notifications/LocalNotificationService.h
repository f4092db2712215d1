/*
 * Holds the state of the local notification service: whether permission was asked for, and which
 * groups and channels exist.
 */
#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/notifications/INotificationService.h"

#include <set>

namespace com::Ostavel {

/// The local service "notifications". It shows nothing: "notifications.log" lists what is scheduled now.
/// Faults: "pending", "denied".
class LocalNotificationService final : public INotificationService, public LocalService {
public:
    LocalNotificationService() : LocalService("notifications", {"pending", "denied"}) {}

    void RequestPermission() override;
    EPermissionStatus PermissionStatus() const override;

    // Only the id is kept, so registering a group again changes nothing.
    void RegisterGroup(const Group& group) override { _groups.insert(group.id); }
    void RegisterChannel(const Channel& channel) override;

    void Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;

private:
    // Not saved, so each run starts as NotRequested.
    bool _wasAsked = false;
    // The permission is pending while this runs.
    RoutineHandle _question;
    std::set<std::string> _groups;
    // Holds only channels whose group was known at the time.
    std::set<std::string> _channels;
};

}
