#pragma once

#include "framework/core/update/UpdateManager.h"
#include "framework/services/deals/Deal.h"

namespace com::Ostavel::HalcyraFramework::inline Deals {

class DealsModule;

/// Offers one deal at a time: the starter deal, and after each pause a random one. It draws at most once after a
/// start, and a deal whose time has passed stays on sale for the rest of the run.
class DealsController final : public Tracked, public IUpdatable {
public:
    explicit DealsController(DealsModule& context) : _context(context) {}

    void Init();
    void Dispose();

    /// Null when none is on offer.
    Deal* CurrentDeal() const { return _currentDeal; }
    Deal* GetDealByKey(std::string_view key) const;

    // On the real-time clock.
    /// 0 for a deal without end.
    float CurrentDealEndTime() const { return _currentDealEndTime; }
    /// Negative once it has passed.
    float CurrentDealEndTimeLeft() const { return static_cast<float>(_currentDealEndTime - Time::Real()); }
    float NextDealTime() const { return _nextDealTime; }

    /// Draws among the unlocked deals, if there are any.
    void BeginDeal();
    /// For when it is bought. The pause before the next deal counts from now.
    void EndCurrentDeal();

    Event<> OnCurrentDealBegin;
    Event<> OnCurrentDealEnd;

private:
    void OnUpdate() override;
    void Offer(Deal& deal);

    DealsModule& _context;
    Deal* _currentDeal = nullptr;
    float _currentDealEndTime = 0;
    float _nextDealTime = 0;
};

}
