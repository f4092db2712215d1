/*
 * Lists the boost settings for content and turns the boost's end into a saved timestamp, because
 * the real-time clock it is kept on starts anew with each run.
 */
#include "framework/production/boost/TemporaryBoostModule.h"

#include "framework/core/time/TimeHelper.h"

namespace com::Ostavel::HalcyraFramework::inline TemporaryBoosts {

void TemporaryBoostsSettings::Describe(Type<TemporaryBoostsSettings>& type) {
    type.Extends<PersistenceSettings>().Field("powerMultiplier", &TemporaryBoostsSettings::_powerMultiplier);
}

void TemporaryBoostSaveData::Fill(TemporaryBoostModule& module) {
    // IsBoostActive is asked first, so the end time of a boost that is over is not written out as
    // a timestamp.
    const TemporaryBoostController& boost = module.Controller();
    activeBoostEndTimestamp = boost.IsBoostActive() ? TimeHelper::RealTimeToTimestamp(boost.ActiveBoostEndTime()) : 0;
}

}
