/*
 * Keeps the step and the awaited purchase of one road map. Restore loads the saved progress and
 * Init then keeps or resets it by its end date, so Init must come second, or the loaded record
 * would overwrite its result.
 */
#include "game/state/road_map/RoadMapModule.h"

namespace com::Ostavel::Mirefold {
namespace {

std::int64_t Ticks(DateTime date) {
    // Timestamps count from 1900.
    constexpr double secondsBefore1900 = 693595 * DateTime::SecondsPerDay;
    // Timestamp 0 gives 693595 days, or 59926608000 seconds, times ten million.
    constexpr std::int64_t ticksPerSecond = 10'000'000;
    return Saturate<std::int64_t>(date.Timestamp() + secondsBefore1900) * ticksPerSecond;
}

}

void RoadMapSaveData::Write(RecordWriter& writer) const {
    writer.Write(Step);
    writer.Write(EndDate);
    writer.Write(WaitingDeferedPurchaseFor);
}

void RoadMapSaveData::Read(RecordReader& reader) {
    Step = reader.Read<int>();
    EndDate = reader.Read<std::int64_t>();
    WaitingDeferedPurchaseFor = reader.Read<int>();
}

void RoadMapSaveData::Fill(const RoadMapModule& module) {
    *this = module._progress;
}

void RoadMapModule::Init(DateTime endDate) {
    if (_progress.EndDate == Ticks(endDate))
        return;
    // Members not named here return to their defaults: step 0 and no awaited purchase.
    _progress = {.EndDate = Ticks(endDate)};
    Persistence().Save();
}

void RoadMapModule::TakeStep() {
    // Not saved here, because the next call saves both changes together.
    ++_progress.Step;
    SetWaitingDeferedPurchaseFor(-1);
}

void RoadMapModule::SetWaitingDeferedPurchaseFor(int index) {
    _progress.WaitingDeferedPurchaseFor = index;
    Persistence().Save();
}

void RoadMapModule::Restore() {
    _progress = Persistence().Data();
    _progress.Step = std::max(_progress.Step, 0);
}

}
