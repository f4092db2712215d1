/*
 * Checks the mission pool when it loads and answers the two questions asked in dealing: whether a
 * mission is unlocked, and whether two are of the same kind.
 */
#include "game/state/daily/missions/DailyMissionsSettings.h"

#include "game/state/cards/packs/CardsPack.h"

namespace com::Ostavel::Mirefold {

void DailyMissionModel::Describe(Type<DailyMissionModel>& type) {
    type.Field("unlockCondition", &DailyMissionModel::_unlockCondition)
        .Field("completeCondition", &DailyMissionModel::_completeCondition);
}

void DailyMissionModel::OnLoad() {
    // Lets CompleteCondition follow its pointer without a test.
    if (!_completeCondition)
        throw DataError("the mission " + Key() + " has no task");
}

bool DailyMissionModel::IsUnlocked() const {
    if (!_unlockCondition)
        return true;
    // A controller made just for this question: Start tells whether the condition holds already,
    // and Dispose ends it at once.
    const auto controller = _unlockCondition->GetController();
    const bool holds = controller->Start();
    controller->Dispose();
    return holds;
}

bool DailyMissionModel::IsNotCompatibleWith(const DailyMissionModel& missionModel) const {
    // Compares the classes of the conditions, not their amounts, so two missions with the same
    // condition class and targets of 10 and 50 clash. A mission also clashes with itself.
    return typeid(CompleteCondition()) == typeid(missionModel.CompleteCondition());
}

void DailyMissionsSettings::Describe(Type<DailyMissionsSettings>& type) {
    type.Extends<PersistenceSettings>()
        .Field("missions", &DailyMissionsSettings::_missions)
        .Field("resetMissionsTime", &DailyMissionsSettings::_resetMissionsTime)
        .Field("missionsCount", &DailyMissionsSettings::_missionsCount)
        .Field("reward", &DailyMissionsSettings::_reward);
}

void DailyMissionsSettings::OnLoad() {
    if (_missions.empty() || _missionsCount < 1)
        throw DataError("a day needs at least one mission");
}

}
