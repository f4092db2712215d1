#pragma once

#include "engine/core/Routines.h"
#include "game/state/cards/packs/CardsPackController.h"

namespace com::Ostavel::Mirefold {

class EventDailyRewardModule;

/// Offers one pack a day between two dates. Only a claim is saved, so an unclaimed gift is offered again at the next
/// start.
class EventDailyRewardController final : public Tracked {
public:
    explicit EventDailyRewardController(EventDailyRewardModule& context) : _context(context) {}
    void Init();
    void Dispose();

    /// When the next gift comes, on the real-time clock; 0 for never.
    double NextRewardEndTime() const { return _nextRewardEndTime; }
    /// The caller knows that a gift is on offer.
    OpenedPack ClaimReward();

    /// A gift that is due at the start is raised inside the module's init: subscribe at its OnSetup.
    Event<CardsPack&> OnNewDailyReward;

private:
    void Join();
    void CheckDailyRewardReset();
    void Offer();

    EventDailyRewardModule& _context;
    double _nextRewardEndTime = 0;
    RoutineHandle _check;
};

}
