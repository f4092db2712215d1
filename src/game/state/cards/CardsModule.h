#pragma once

#include "framework/production/progression/ProgressionModule.h"
#include "game/state/cards/CardsController.h"
#include "game/state/cards/CardsManager.h"

namespace com::Ostavel::HalcyraFramework {
inline namespace Prestige {
class PrestigeModule;
}
inline namespace TapEvents {
class TapEventsModule;
}
}

namespace com::Ostavel::Mirefold {

using CardsPersistenceManager = PersistenceManager<CardsModule, CardsSaveData>;

/// A collection of cards. It comes after the features that its cards act on.
class CardsModule final : public ProgressionModule<CardsSettings, CardsPersistenceManager, CardsController> {
public:
    static void Describe(Type<CardsModule>& type);

    /// Throws before the first setup.
    CardsManager& Manager() const { return *Handle<CardsManager>(_manager.get()); }
    CurrencyController* PurchaseCurrency() const { return Settings().PurchaseCurrency(); }

    // Either may be null; effects on it then do nothing.
    PrestigeModule* Prestige() const { return _prestige; }
    TapEventsModule* TapEvents() const { return _tapEvents; }

private:
    void Restore() override;
    void RunInit(Callback callback) override;
    void Stop() override;

    PrestigeModule* _prestige = nullptr;
    TapEventsModule* _tapEvents = nullptr;
    std::unique_ptr<CardsManager> _manager;
};

}
