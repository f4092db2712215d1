#pragma once

#include "framework/core/persistence/PersistenceSettings.h"
#include "framework/core/rules/ICondition.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

class CardsPack;

/// One mission of the pool.
class DailyMissionModel final : public Asset {
public:
    static void Describe(Type<DailyMissionModel>& type);
    void OnLoad() override;

    /// Names it in the save file.
    const std::string& Key() const { return AssetName(); }
    /// It is dealt only while this holds; null for always.
    const ICondition* UnlockCondition() const { return _unlockCondition.get(); }
    bool IsUnlocked() const;
    /// The task. It must be a condition whose progress can be restored.
    const ICondition& CompleteCondition() const { return *_completeCondition; }
    /// Whether both ask for the same kind of thing.
    bool IsNotCompatibleWith(const DailyMissionModel& missionModel) const;

private:
    std::shared_ptr<ICondition> _unlockCondition;
    std::shared_ptr<ICondition> _completeCondition;
};

class DailyMissionsSettings final : public PersistenceSettings {
public:
    static void Describe(Type<DailyMissionsSettings>& type);
    void OnLoad() override;

    const std::vector<DailyMissionModel*>& Missions() const { return _missions; }
    /// In seconds after midnight UTC.
    int ResetMissionsTime() const { return _resetMissionsTime; }
    int MissionsCount() const { return _missionsCount; }
    /// For a day whose missions are all complete.
    CardsPack& Reward() const { return *_reward; }

private:
    std::vector<DailyMissionModel*> _missions;
    int _resetMissionsTime = 0;
    int _missionsCount = 3;
    CardsPack* _reward = nullptr;
};

}
