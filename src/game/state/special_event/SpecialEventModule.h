#pragma once

#include "framework/core/persistence/ControlledModule.h"
#include "framework/services/notifications/NotificationSources.h"
#include "game/state/special_event/SpecialEventController.h"
#include "game/state/special_event/SpecialEventSettings.h"

namespace com::Ostavel::HalcyraFramework::inline Badges {
class BadgesModule;
}

namespace com::Ostavel::Mirefold {

/// The only channel between the event's scene and the main one.
struct SpecialEventSaveData {
    double StartTimestamp = 0;
    double CurrencyReward = 0;
    std::vector<CardData> CardsReward;
    bool IsNotFirstSession = false;

    auto Fields() { return std::tie(StartTimestamp, CurrencyReward, CardsReward, IsNotFirstSession); }
    void Fill(const SpecialEventModule& module);
};

using SpecialEventPersistenceManager = PersistenceManager<SpecialEventModule, SpecialEventSaveData>;

/// A time-limited side game in a scene of its own. Each play scene lists one of these, with its own cards and economy;
/// the two share a key, and so a save file. It comes after the game state.
class SpecialEventModule final
    : public ControlledModule<SpecialEventSettings, SpecialEventPersistenceManager, SpecialEventController>,
      public ISpecialEventSchedule {
public:
    static void Describe(Type<SpecialEventModule>& type);

    /// May be null.
    BadgesModule* Badges() const { return _badges; }
    CardsModule& GetCardsModule() const { return *_cardsModule; }
    EconomyModule& GetEconomyModule() const { return *_economyModule; }
    /// Those that the player's first entry restarts.
    const std::vector<CurrencyController*>& Currencies() const { return _currencies; }

    std::optional<double> SpecialEventBeginTime() const override;

private:
    void Restore() override;

    BadgesModule* _badges = nullptr;
    CardsModule* _cardsModule = nullptr;
    EconomyModule* _economyModule = nullptr;
    std::vector<CurrencyController*> _currencies;
};

}
