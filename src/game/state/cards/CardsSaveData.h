/*
 * Plain records of the owned cards, filled from the live cards before saving and looked up by key
 * when they are rebuilt.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace com::Ostavel::Mirefold {

class Card;
class CardsModule;

/// What is saved of one card.
struct CardData {
    CardData() = default;
    explicit CardData(const Card& card);
    // Ties references to the members, so whoever takes the tuple can write through it as well as
    // read. A new member has to be added here too.
    auto Fields() { return std::tie(key, level, quantity, viewed, levelUpgradeNotified); }

    std::string key;
    std::uint8_t level = 0;
    int quantity = 0;
    bool viewed = false;
    int levelUpgradeNotified = 0;
};

/// The cards that the player owns.
struct CardsSaveData {
    auto Fields() { return std::tie(cards); }
    void Fill(const CardsModule& context);

    const CardData* GetCardDataByKey(std::string_view key) const;

    std::vector<CardData> cards;
};

}
