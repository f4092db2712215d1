#pragma once

#include <optional>

/// \file
/// What the notifications ask of features in the game's own rules, whose modules implement these. They are also asked
/// while a scene is left, when those modules have stopped.

namespace com::Ostavel::HalcyraFramework::inline Notifications {

class IDailyMissionsSchedule {
public:
    virtual ~IDailyMissionsSchedule() = default;

    /// In seconds; none unless the module is initialized.
    virtual std::optional<double> NextDailyMissionsTimeLeft() const = 0;
    /// Whether every current mission is completed and the reward not claimed. Asked only when there is a time.
    virtual bool IsRewardWaiting() const = 0;
};

class IEventGiftSchedule {
public:
    virtual ~IEventGiftSchedule() = default;

    /// On the real-time clock; none unless the module is initialized.
    virtual std::optional<double> NextRewardEndTime() const = 0;
    /// Whether the timestamp is at or after the gifts' beginning and before their end.
    virtual bool IsInWindow(double timestamp) const = 0;
};

class ISpecialEventSchedule {
public:
    virtual ~ISpecialEventSchedule() = default;

    /// On the real-time clock; none until the module has a controller.
    virtual std::optional<double> SpecialEventBeginTime() const = 0;
};

}
