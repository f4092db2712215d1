#pragma once

#include "platform/services/Services.h"

#include <string>

namespace com::Ostavel {

enum class EPermissionStatus { NotRequested, RequestPending, Allowed, Denied };
enum class ENotificationImportance { Low, Default, High };

/// The device's local notifications, which remind the player while the game is away.
class INotificationService {
public:
    struct Group {
        std::string id;
        std::string name;
        std::string description;
    };

    struct Channel {
        std::string groupId;
        std::string id;
        std::string name;
        std::string description;
        ENotificationImportance importance = ENotificationImportance::Default;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        /// On the device's local clock, as `Time::Local`.
        double fireTime = 0;
    };

    virtual ~INotificationService() = default;

    /// Asks the player, unless that was done before.
    virtual void RequestPermission() = 0;
    virtual EPermissionStatus PermissionStatus() const = 0;

    virtual void RegisterGroup(const Group& group) = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;

    /// One for the past, or for an unknown channel, is dropped.
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
    /// Also removes those that are showing.
    virtual void CancelAll() = 0;
};

}
