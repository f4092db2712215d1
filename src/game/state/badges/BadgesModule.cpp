/*
 * Packs the flags into 32-bit words for saving and unpacks them on loading, while Earn changes the
 * copy in memory.
 */
#include "game/state/badges/BadgesModule.h"

namespace com::Ostavel::HalcyraFramework::inline Badges {

namespace {

constexpr size_t WordBits = 32;

}

void BadgesSaveData::Fill(const BadgesModule& context) {
    const std::vector<bool>& bits = context.Persistence().Flags();
    // Rounds up: 33 flags take (33 + 31) / 32 = 2 words.
    auto& words = flags.emplace((bits.size() + WordBits - 1) / WordBits);
    for (size_t i = 0; i < bits.size(); ++i)
        words[i / WordBits] |= std::int32_t{bits[i]} << (i % WordBits);
}

BadgesPersistenceManager::BadgesPersistenceManager(BadgesModule& context, const PersistenceSettings& settings)
    : PersistenceManager(context, settings) {
    // Whole words come back, so those 33 flags load as 64, the added ones false.
    for (const std::int32_t word : Data().flags.value_or(std::vector{0})) {
        for (size_t bit = 0; bit < WordBits; ++bit)
            _flags.push_back((word >> bit & 1) != 0);
    }
    Clear();
}

void BadgesPersistenceManager::Earn(size_t position) {
    if (position >= _flags.size())
        _flags.resize(position + 1);
    if (_flags[position])
        return;
    _flags[position] = true;
    SaveAsync();
}

}
