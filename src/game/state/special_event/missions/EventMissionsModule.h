#pragma once

#include "framework/core/persistence/ControlledModule.h"
#include "game/state/special_event/missions/EventMissionsController.h"

namespace com::Ostavel::Mirefold {

/// Holds either the end of a cooldown or the running missions, never both.
struct EventMissionsSaveData {
    int CurrentMissionsSetIndex = 0;
    double NextMissionTimestamp = 0;
    std::optional<std::vector<EventMissionData>> Missions;

    auto Fields() { return std::tie(CurrentMissionsSetIndex, NextMissionTimestamp, Missions); }
    void Fill(const EventMissionsModule& module);
};

using EventMissionsPersistenceManager = PersistenceManager<EventMissionsModule, EventMissionsSaveData>;

/// The special event's missions. It comes after every module that their conditions name.
class EventMissionsModule final
    : public ControlledModule<EventMissionsSettings, EventMissionsPersistenceManager, EventMissionsController> {
public:
    static void Describe(Type<EventMissionsModule>& type);

    CardsPacksModule& CardsPacks() const { return *_cardsPack; }
    CurrencyController& RewardCurrency() const { return Settings().RewardCurrency(); }

private:
    void RunInit(Callback callback) override;

    CardsPacksModule* _cardsPack = nullptr;
};

}
