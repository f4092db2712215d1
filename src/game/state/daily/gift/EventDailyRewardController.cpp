/*
 * Runs the daily gift of an event that has a begin and an end. Init sets the first deadline and
 * starts a check that runs every second. When the deadline has passed, the check offers a gift,
 * and offering moves the deadline to the next daily reset. A claim opens the pack and saves that
 * deadline, which Join reads back at the next start.
 */
#include "game/state/daily/gift/EventDailyRewardController.h"

#include "engine/core/Time.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/time/TimeHelper.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include "game/state/daily/DailyReset.h"
#include "game/state/daily/gift/EventDailyRewardModule.h"

namespace com::Ostavel::Mirefold {

void EventDailyRewardController::Init() {
    const EventDailyRewardSettings& settings = _context.Settings();
    const double now = TimeHelper::GetTimestamp();
    // Before the event its begin serves as the first deadline. After the event nothing is started,
    // and the deadline keeps its 0 for never.
    if (now < settings.BeginTimestamp())
        _nextRewardEndTime = TimeHelper::TimestampToRealTime(settings.BeginTimestamp());
    else if (now < settings.EndTimestamp())
        Join();
    else
        return;
    _check = Routines::Every(this, 1, [this] { CheckDailyRewardReset(); });
}

void EventDailyRewardController::Dispose() {
    _check.Kill();
    OnNewDailyReward.Clear();
}

OpenedPack EventDailyRewardController::ClaimReward() {
    // Spans both the saving of the cards, done within Open, and the saving of the deadline.
    SaveTransaction claim;
    const OpenedPack opened = _context.CardsPacks().Open(_context.Settings().CardsPackReward());
    // Offer has already moved the deadline on, so what is stored is the time of the next gift, not
    // of the one claimed.
    _context.SaveAsync();
    return opened;
}

void EventDailyRewardController::Join() {
    _context.Badges().Persistence().Earn(_context.Settings().BadgePosition());
    // Anything earlier than the begin was saved during another event.
    const double saved = _context.Persistence().Data().nextRewardTimestamp;
    if (saved > _context.Settings().BeginTimestamp())
        _nextRewardEndTime = TimeHelper::TimestampToRealTime(saved);
    // Still 0 when nothing was saved during this event, so the first gift is due at once.
    if (_nextRewardEndTime <= 0) {
        // Offer passes this to NextAfter as the deadline just served, so a reset less than a
        // second away is skipped for the next day's.
        _nextRewardEndTime = Time::Real();
        Offer();
    }
}

void EventDailyRewardController::CheckDailyRewardReset() {
    if (Time::Real() < _nextRewardEndTime)
        return;
    // The end is tested only when a deadline is reached. One that falls on or after the end brings
    // no gift and stops the check.
    if (TimeHelper::GetTimestamp() < _context.Settings().EndTimestamp())
        Offer();
    else
        _check.Kill();
}

void EventDailyRewardController::Offer() {
    // The next moment comes first, for a listener that claims at once.
    _nextRewardEndTime = DailyReset(_context.Settings().ResetTime()).NextAfter(_nextRewardEndTime);
    OnNewDailyReward.Raise(_context.Settings().CardsPackReward());
}

}
