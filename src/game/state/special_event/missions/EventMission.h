#pragma once

#include "game/state/special_event/missions/EventMissionsSettings.h"

namespace com::Ostavel::Mirefold {

class EventMissionsModule;

/// What is saved of one mission. Fractions are dropped.
struct EventMissionData {
    std::string ModelKey;
    std::uint32_t CompleteValue = 0;
    std::uint32_t Progress = 0;

    auto Fields() { return std::tie(ModelKey, CompleteValue, Progress); }
};

/// One running mission of the event. It stays readable after its set is over.
class EventMission final : public Tracked, public std::enable_shared_from_this<EventMission> {
public:
    /// Starts it, from `saved` where that is given. One that is met already is complete, and raises nothing.
    EventMission(EventMissionsModule& context, EventMissionModel& model, int index, const EventMissionData* saved);

    EventMissionModel& Model() const { return _model; }
    /// Its place in its set.
    int Index() const { return _index; }
    IConditionController& CompleteConditionController() const { return *_completeConditionController; }
    bool Completed() const { return _completed; }
    EventMissionData GetData() const;

    void Stop() { _completeConditionController->Dispose(); }

    /// The last one comes while the mission is not yet `Completed`.
    static inline Event<EventMission&> OnProgress;
    static inline Event<EventMission&> OnComplete;

private:
    void Condition_OnProgress();
    void Condition_OnComplete();

    EventMissionsModule& _context;
    EventMissionModel& _model;
    int _index;
    std::shared_ptr<IConditionController> _completeConditionController;
    bool _completed = false;
};

}
