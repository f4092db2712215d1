/*
 * Links the special event's controller to its save data, content fields and begin-time schedule.
 */
#include "game/state/special_event/SpecialEventModule.h"

#include "framework/production/economy/EconomyModule.h"
#include "game/state/badges/BadgesModule.h"
#include "game/state/cards/CardsModule.h"

namespace com::Ostavel::Mirefold {

void SpecialEventSaveData::Fill(const SpecialEventModule& module) {
    // The values below follow the struct's member order. The first two are both doubles, so
    // swapping them would still compile.
    const SpecialEventController& event = module.Controller();
    *this = {event.StartTimestamp(), event.CurrencyReward(), event.CardsReward(), event.IsNotFirstSession()};
}

void SpecialEventModule::Describe(Type<SpecialEventModule>& type) {
    type.Extends<ControlledModule>()
        .Optional("badges", &SpecialEventModule::_badges)
        .Field("cardsModule", &SpecialEventModule::_cardsModule)
        .Field("economyModule", &SpecialEventModule::_economyModule)
        .Field("currencies", &SpecialEventModule::_currencies);
}

// The base restores first, because Setup reads the loaded save data.
void SpecialEventModule::Restore() {
    ControlledModule::Restore();
    Controller().Setup();
}

// Empty means there is no controller yet, while 0 means that no begin is pending.
std::optional<double> SpecialEventModule::SpecialEventBeginTime() const {
    return HasController() ? std::optional(Controller().BeginTime()) : std::nullopt;
}

}
