#pragma once

#include "game/state/daily/missions/DailyMissionsSettings.h"

namespace com::Ostavel::Mirefold {

class DailyMissionsController;

/// What is saved of one mission.
struct DailyMissionData {
    auto Fields() { return std::tie(modelKey, completeValue, progress, cycled); }

    std::string modelKey;
    std::uint32_t completeValue = 0;
    std::uint32_t progress = 0;
    bool cycled = false;
};

/// One of the day's missions. It stays readable, for whoever still shows it, after its day has ended.
class DailyMission final : public Tracked, public std::enable_shared_from_this<DailyMission> {
public:
    DailyMission(DailyMissionsController& day, DailyMissionModel& model);

    DailyMissionModel& Model() const { return *_model; }
    /// Has the description and the progress. A swap replaces it.
    IConditionController& CompleteConditionController() const { return *_completeConditionController; }
    bool Completed() const { return _completed; }
    bool Cycled() const { return _cycled; }
    DailyMissionData ToData() const;

    /// Swaps the task for one of a kind that the day does not have yet. Nothing happens when there is none, or when
    /// the mission is complete or over.
    void Cycle();

    // For the controller. One of the first two comes first.
    void Generate() { Generate(nullptr, 0); }
    void Restore(const DailyMissionData& data);
    void End();

    static inline Event<DailyMission&> OnComplete;
    static inline Event<DailyMission&> OnProgress;
    /// After a swap, with the model and the target it had before.
    static inline Event<DailyMission&, DailyMissionModel*, double> OnGenerate;
    static inline Event<DailyMission&> OnCycle;

private:
    void Generate(DailyMissionModel* replaced, double replacedValue);
    void Start();
    void Advance();
    void Complete();

    /// Null once the day is over.
    Handle<DailyMissionsController> _day;
    DailyMissionModel* _model;
    std::shared_ptr<IConditionController> _completeConditionController;
    bool _completed = false;
    bool _cycled = false;
};

}
