#pragma once

#include "engine/content/Type.h"
#include "framework/core/time/DateTime.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

enum class StepType { FREE, AD, GEMS, IAP_LOW, IAP_MID, IAP_HIGH };

struct RoadMapStepReward {
    enum class RewardType { TIME_JUMP, GEMS, WOOD_CHEST, SILVER_CHEST, GOLDEN_CHEST, EPIC_CHEST };

    static void Describe(Ostavel::Type<RoadMapStepReward>& type);
    bool IsChest() const { return Type >= RewardType::WOOD_CHEST; }

    RewardType Type = RewardType::TIME_JUMP;
    /// Seconds of production, gems, or chests.
    int Total = 0;
};

struct RoadMapStep {
    static void Describe(Ostavel::Type<RoadMapStep>& type);

    StepType Type = StepType::FREE;
    /// The price of a `GEMS` step.
    std::optional<int> Amount;
    std::optional<std::vector<RoadMapStepReward>> Rewards;
};

/// A date of a road map, which is the device's own time: a zone written after it is left out, not applied.
struct LocalDateTime : DateTime {
    /// None for text that is not a date.
    static std::optional<LocalDateTime> Parse(std::string_view text);
};

/// A ladder of steps that is open for a while: one remote document. Its dates are local time.
struct RoadMapConfig {
    static void Describe(Type<RoadMapConfig>& type);

    /// None for a document that is malformed or could not be played.
    static std::optional<RoadMapConfig> Get(std::string_view json);

    /// In seconds; 0 both before and after its window.
    double RemainingTime() const;
    int StepCount() const { return static_cast<int>(List->size()); }

    bool Enabled = false;
    LocalDateTime From;
    LocalDateTime To;
    std::optional<std::vector<RoadMapStep>> List;
};

}

template <>
struct com::Ostavel::Codec<com::Ostavel::Mirefold::LocalDateTime> {
    static void Read(Mirefold::LocalDateTime& value, const Data& data, const ReadContext&) {
        const auto parsed = Mirefold::LocalDateTime::Parse(data.AsText());
        if (!parsed)
            data.Fail("expected a date such as 2027-01-15 or 2027-01-15T09:30:00");
        value = *parsed;
    }
    static Data Write(const Mirefold::LocalDateTime& value) { return Codec<HalcyraFramework::DateTime>::Write(value); }
};
