#pragma once

#include "framework/core/persistence/PersistenceSettings.h"
#include "game/state/Prize.h"

namespace com::Ostavel {
class Sprite;
}

namespace com::Ostavel::Mirefold {

/// One mission of the event, as authored. Its condition must count, and have a description.
class EventMissionModel final : public Asset {
public:
    static void Describe(Type<EventMissionModel>& type);

    const std::string& Key() const { return AssetName(); }
    Sprite* Icon() const { return _icon; }
    const ICondition& CompleteCondition() const { return *_completeCondition; }

private:
    Sprite* _icon = nullptr;
    std::shared_ptr<ICondition> _completeCondition;
};

/// Missions that run together, and the prize for finishing them all.
class EventMissionsSetModel final : public Prize {
public:
    static void Describe(Type<EventMissionsSetModel>& type);

    const std::vector<EventMissionModel*>& Missions() const { return _missions; }
    int Index() const { return _index; }
    /// Its number, from 1.
    std::string Name() const { return std::to_string(_index + 1); }
    void Setup(int index) { _index = index; }

private:
    std::vector<EventMissionModel*> _missions;
    int _index = 0;
};

class EventMissionsSettings final : public PersistenceSettings {
public:
    static void Describe(Type<EventMissionsSettings>& type);

    /// In the order of play.
    std::vector<EventMissionsSetModel>& MissionsSets() { return _missionsSets; }
    /// The seconds from a claim to the next set.
    float CooldownDuration() const { return _cooldownDuration; }
    CurrencyController& RewardCurrency() const { return *_rewardCurrency; }

private:
    std::vector<EventMissionsSetModel> _missionsSets;
    float _cooldownDuration = 0;
    CurrencyController* _rewardCurrency = nullptr;
};

}
