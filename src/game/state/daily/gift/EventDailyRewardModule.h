/*
 * Brings together what the daily gift of a dated event needs: its settings, its save data and the
 * module that owns the controller. The controller reaches the badges and the card packs through
 * this module. The module also answers for the notifications when the next gift comes and whether
 * a moment lies within the event.
 */
#pragma once

#include "framework/core/persistence/ControlledModule.h"
#include "framework/core/time/DateTime.h"
#include "framework/services/notifications/NotificationSources.h"
#include "game/state/badges/BadgesModule.h"
#include "game/state/daily/gift/EventDailyRewardController.h"

namespace com::Ostavel::Mirefold {

class EventDailyRewardSettings final : public PersistenceSettings {
public:
    static void Describe(Type<EventDailyRewardSettings>& type);

    double BeginTimestamp() const { return _begin.Timestamp(); }
    // The event no longer runs at this very moment; the begin, in contrast, belongs to it.
    double EndTimestamp() const { return _end.Timestamp(); }
    /// In seconds after midnight UTC.
    int ResetTime() const { return _resetTime; }
    // The settings must name a pack, because the pointer is dereferenced here without a test.
    CardsPack& CardsPackReward() const { return *_cardsPackReward; }
    /// Of the badge for having taken part.
    size_t BadgePosition() const { return _badgePosition; }

private:
    DateTime _begin;
    DateTime _end;
    int _resetTime = 0;
    CardsPack* _cardsPackReward = nullptr;
    std::uint16_t _badgePosition = 0;
};

struct EventDailyRewardSaveData {
    // A tuple of references, so the same list serves for reading the fields and for writing them.
    auto Fields() { return std::tie(nextRewardTimestamp); }
    void Fill(const EventDailyRewardModule& context);

    // The time of the next gift as of the last save. Join ignores a value that is not later than
    // the event's begin, which covers the 0 of a new save.
    double nextRewardTimestamp = 0;
};

using EventDailyRewardPersistenceManager = PersistenceManager<EventDailyRewardModule, EventDailyRewardSaveData>;

/// The daily gift of a dated event.
class EventDailyRewardModule final
    : public ControlledModule<EventDailyRewardSettings, EventDailyRewardPersistenceManager, EventDailyRewardController>,
      public IEventGiftSchedule {
public:
    static void Describe(Type<EventDailyRewardModule>& type);

    BadgesModule& Badges() const { return *_badges; }
    CardsPacksModule& CardsPacks() const { return *_cardsPacks; }

    // For the notifications.
    std::optional<double> NextRewardEndTime() const override {
        // Empty means that the module is not initialized yet, whereas a value of 0 means that no
        // gift is coming.
        return IsInitialized() ? std::optional(Controller().NextRewardEndTime()) : std::nullopt;
    }
    bool IsInWindow(double timestamp) const override {
        // The same bounds as in the controller's Init. With a begin of 1000 and an end of 2000,
        // 1000 is inside and 2000 is not.
        return Settings().BeginTimestamp() <= timestamp && timestamp < Settings().EndTimestamp();
    }

private:
    BadgesModule* _badges = nullptr;
    CardsPacksModule* _cardsPacks = nullptr;
};

}
