#pragma once

#include "framework/core/persistence/PersistentModule.h"
#include "framework/core/persistence/Record.h"
#include "framework/core/time/DateTime.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

class RoadMapModule;

/// Stored as three integers in a row, without an array around them.
struct RoadMapSaveData {
    int Step = 0;
    /// In ticks of 100 nanoseconds since the year 1.
    std::int64_t EndDate = 0;
    int WaitingDeferedPurchaseFor = -1;

    void Write(RecordWriter& writer) const;
    void Read(RecordReader& reader);
    void Fill(const RoadMapModule& module);
};

/// The player's progress on one road map, which is known by its end date. Every change is saved at once.
class RoadMapModule final
    : public PersistentModule<PersistenceSettings, PersistenceManager<RoadMapModule, RoadMapSaveData>> {
public:
    using PersistentModule::Init;
    /// Starts afresh unless the progress belongs to the road map that ends then.
    void Init(DateTime endDate);

    /// The next step to take.
    int Step() const { return _progress.Step; }
    /// Also ends the wait for a purchase.
    void TakeStep();

    /// The index of the road map whose purchase the store has yet to deliver, or -1.
    int WaitingDeferedPurchaseFor() const { return _progress.WaitingDeferedPurchaseFor; }
    void SetWaitingDeferedPurchaseFor(int index);

private:
    friend struct RoadMapSaveData;

    void Restore() override;

    RoadMapSaveData _progress;
};

}
