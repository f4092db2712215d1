/*
 * Restores the saved deal, or offers the starter deal when nothing was saved, and draws a random
 * unlocked one when the pause is over. Init either keeps a deal, draws at once, or registers for
 * updates until the next deal is due. BeginDeal and EndCurrentDeal set the fields first, then
 * raise their event and save, so listeners see the new state.
 */
#include "framework/services/deals/DealsController.h"

#include "engine/core/Random.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/services/deals/DealsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Deals {

void DealsController::Init() {
    const DealSaveData saved = _context.Persistence().Data();
    const double endTimestamp = saved.currendDealEndTimestamp;
    if (!saved.currentDealKey && endTimestamp == 0) {
        Offer(_context.Settings().StarterDeal());
        _context.Persistence().SaveAsync();
    } else {
        _currentDealEndTime = endTimestamp > 0 ? static_cast<float>(TimeHelper::TimestampToRealTime(endTimestamp)) : 0;
        // An end that passed after the process began keeps the deal over a change of scene.
        if (saved.currentDealKey && (endTimestamp <= 0 || _currentDealEndTime > 0))
            _currentDeal = GetDealByKey(*saved.currentDealKey);
    }
    // With an end at 500 and a pause of 86400 the next deal is due at 86900.
    _nextDealTime = _currentDealEndTime + static_cast<float>(_context.Settings().TimeBetweenDeals());

    // No update is registered while a deal is on offer, so its end draws nothing before another
    // Init.
    if (_currentDeal)
        return;
    if (Time::Real() > _nextDealTime)
        BeginDeal();
    else
        UpdateManager::Instance()->Add(this);
}

void DealsController::Dispose() {
    UpdateManager::Remove(this);
    OnCurrentDealBegin.Clear();
    OnCurrentDealEnd.Clear();
}

Deal* DealsController::GetDealByKey(std::string_view key) const {
    return _context.Settings().GetDeal(key);
}

void DealsController::OnUpdate() {
    if (Time::Real() < _nextDealTime)
        return;
    // Removed before the draw: with no deal unlocked _nextDealTime stays in the past, and each
    // update would draw again.
    UpdateManager::Remove(this);
    BeginDeal();
}

void DealsController::BeginDeal() {
    std::vector<Deal*> candidates;
    std::ranges::copy_if(_context.Settings().Deals(), std::back_inserter(candidates), &Deal::IsUnlocked);
    if (candidates.empty())
        return;
    Offer(*Random::Pick(candidates));
    const auto pause = static_cast<float>(_context.Settings().TimeBetweenDeals());
    // Needs the deal and the end time that Offer has just set.
    _nextDealTime = _currentDeal->DealDuration() > 0 ? _currentDealEndTime + pause : 0;
    OnCurrentDealBegin.Raise();
    _context.Persistence().SaveAsync();
}

void DealsController::EndCurrentDeal() {
    _currentDeal = nullptr;
    // The next Init adds the pause to this end.
    _currentDealEndTime = static_cast<float>(Time::Real());
    OnCurrentDealEnd.Raise();
    _context.Persistence().SaveAsync();
}

void DealsController::Offer(Deal& deal) {
    _currentDeal = &deal;
    _currentDealEndTime = deal.DealDuration() > 0 ? static_cast<float>(Time::Real() + deal.DealDuration()) : 0;
}

}
