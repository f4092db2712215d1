/*
 * Gives tests of the special event access to its controllers, currency and durations, and a way to
 * meet its missions without knowing which ones are current. The accessors go to the modules on
 * each call, so after a reload they return the new scene's objects. PlayTheSet's work is done by
 * PlayOutTheSet, which plays through the same calls and events a player's actions cause.
 */
#pragma once

#include "StateTest.h"
#include "game/state/cards/CardsModule.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include "game/state/special_event/SpecialEventModule.h"
#include "game/state/special_event/missions/EventMissionsModule.h"

namespace com::Ostavel::Mirefold {

/// The shipped special event, as the current scene has it.
class FestivalTest : public StateTest {
protected:
    static SpecialEventController& Festival() { return Get<SpecialEventModule>().Controller(); }
    static EventMissionsController& Missions() { return Get<EventMissionsModule>().Controller(); }
    static CardsController& Cards() { return Get<CardsModule>().Controller(); }
    static CurrencyController& Moonstones() { return Get<CurrencyController>("SpecialEventHardCurrency"); }
    static double Duration() { return Get<SpecialEventModule>().Settings().Duration(); }
    static double Cooldown() { return Get<EventMissionsModule>().Settings().CooldownDuration(); }

    /// Plays enough of everything to meet any set of missions.
    void PlayOutTheSet() {
        // Funds come first, because the stalls and recipes below are paid for from them.
        Coins().Add(1e30);
        Coins().Sync();
        for (int stall = 0; stall < 5; ++stall) {
            BuildUpTo(stall, 4);
            Shop(stall).SetLevel(Shop(stall).Level() + 200);
        }
        int recipes = 0;
        Recipes().PurchaseAllAffordableImprovements(1e12, recipes);
        Get<CardsPacksModule>().Open(Get<CardsPack>("FestivalChestWood"));

        // Both the moonstones and the extra copies have to be there before the two upgrades, which
        // would otherwise be refused.
        Moonstones().Add(100);
        Moonstones().Sync();
        Card& card = *Cards().GetCardByKey("Fizz");
        card.SetQuantity(card.Quantity() + 50);
        card.Upgrade();
        card.Upgrade();

        for (int round = 0; round < 2; ++round) {
            // The round is played on an event made here and not on the scene's own, so its end is
            // announced by hand for whatever counts finished rounds.
            TapEvent game(Get<TapEventModel>("FestivalBoxingBag"), Get<TapEventsModule>());
            for (int tap = 0; tap < 100; ++tap)
                game.Tap();
            TapEvent::OnEventEnd.Raise(game);
        }
    }
};

}
