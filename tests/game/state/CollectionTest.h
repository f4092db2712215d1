/*
 * Adds to the progression fixture what card tests need: access to the cards, opening packs,
 * setting gems, editing shipped assets and writing a card save. The accessors ask the module for
 * its controller on each call, so they follow a reload, but a reference kept by a test may not.
 */
#pragma once

#include "framework/production/economy/EconomyModule.h"
#include "game/state/cards/CardsModule.h"
#include "game/state/cards/packs/CardsPacksModule.h"
#include "production/progression/ProgressionTest.h"

#include <list>

namespace com::Ostavel::Mirefold {

/// The shipped market with its cards and chests.
class CollectionTest : public ProgressionTest {
protected:
    static CardsController& Cards() { return Get<CardsModule>().Controller(); }
    static Card& CardOf(std::string_view key) { return *Handle<Card>(Cards().GetCardByKey(key)); }
    static OpenedPack Open(std::string_view pack) { return Get<CardsPacksModule>().Open(Get<CardsPack>(pack)); }

    static int TotalCopies() {
        // Counts spent copies as well, so upgrading a card leaves the sum unchanged.
        int total = 0;
        for (const auto& card : Cards().Cards())
            total += card->GetTotalQuantity();
        return total;
    }

    static void SetGems(double gems) {
        Gems().Set(gems);
        Gems().Sync();
    }

    /// Changes some fields of a shipped asset.
    template <class T>
    static void Author(std::string_view asset, const std::string& yaml) {
        // A list does not move its elements when it grows, and a static one outlives the test, so
        // what was parsed for one asset stays in place while others are read.
        static std::list<Data> sources;
        InfoOf<T>().Read(&Get<T>(asset), sources.emplace_back(Yaml::Parse(yaml, "test")), {.lenient = true});
    }

    void SaveCard(const std::string& key, std::uint8_t level, int quantity = 0) {
        // Cards gather in the member and the whole file is rewritten, so several calls add up.
        CardData& card = _saved.cards.emplace_back();
        card.Fields() = std::tuple(key, level, quantity, true, 0);
        WriteSave("CardsModule_1.gd", _saved);
    }

private:
    CardsSaveData _saved;
};

}
