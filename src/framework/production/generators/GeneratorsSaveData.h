#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

namespace com::Ostavel::HalcyraFramework::inline Generators {

class GeneratorsModule;

struct GeneratorData {
    auto Fields() { return std::tie(level, nextGenerationTimeLeft, currencyStored); }

    /// The saved time left, or 0 for one that no cycle can have.
    float TimeLeft() const;
    /// What a cycle that waited to be collected had made, or 0 for none that can be paid.
    double CurrencyStored() const;

    std::uint32_t level = 0;
    float nextGenerationTimeLeft = 0;
    /// Older saves have none: their held cycle is worth what the shop makes at its saved level.
    double currencyStored = 0;
};

/// Each generator's level and place in its cycle, and the moment from which time away is counted.
struct GeneratorsSaveData {
    /// A saved moment further ahead than this, of now or of the first day, is damage, not a clock that was set back.
    static constexpr double LongestClockSetBack = 20.0 * 365 * 24 * 3600;
    /// 2026-01-01 00:00 UTC. A clock that reads earlier has been set back, however far: the game was not played then.
    static constexpr double FirstDay = 3976214400;

    auto Fields() { return std::tie(saveTimestamp, list); }

    void Fill(GeneratorsModule& module);

    /// 0 in a record that was never saved. It never moves back, unless it lay absurdly far ahead.
    double saveTimestamp = 0;
    /// By generator index.
    std::vector<GeneratorData> list;
};

}
