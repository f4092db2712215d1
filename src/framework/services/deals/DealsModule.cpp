/*
 * Writes the controller's deal and end time into the save data, and ties the controller's life to
 * that of the module.
 */
#include "framework/services/deals/DealsModule.h"

#include "framework/core/time/TimeHelper.h"

namespace com::Ostavel::HalcyraFramework::inline Deals {

void DealSaveData::Fill(const DealsModule& module) {
    const DealsController& deals = module.Controller();
    currentDealKey = deals.CurrentDeal() ? std::optional(deals.CurrentDeal()->Key()) : std::nullopt;
    const float endTime = deals.CurrentDealEndTime();
    currendDealEndTimestamp = endTime > 0 ? TimeHelper::RealTimeToTimestamp(endTime) : 0;
}

void DealsModule::RunInit(Callback callback) {
    _controller->Init();
    // Comes after the controller's Init, which reads its data from the same persistence.
    Persistence().Clear();
    Routines::OnNextFrame(this, std::move(callback));
}

void DealsModule::Stop() {
    PersistentModule::Stop();
    // Null when the module stops before Restore has run.
    if (_controller)
        _controller->Dispose();
}

}
