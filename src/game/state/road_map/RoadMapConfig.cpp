/*
 * Turns a JSON document into a road map that can be played, or into nothing, and tells how long
 * the map stays open. Get parses the text and passes each step through IsPlayable, so that later
 * code can rely on the list, the rewards and the price of a gem step being present.
 */
#include "game/state/road_map/RoadMapConfig.h"

#include "engine/core/Time.h"

namespace com::Ostavel::Mirefold {
namespace {

constexpr std::int64_t mostChestsInAStep = 100;

bool IsPlayable(const RoadMapStep& step) {
    // A missing amount passes as 0, except in a GEMS step, where it is the price.
    if (NameOf(step.Type).empty() || !step.Rewards || step.Amount.value_or(0) < 0 ||
        (step.Type == StepType::GEMS && !step.Amount))
        return false;
    // Chests are summed over the whole step, in 64 bits so that large totals cannot overflow: two
    // rewards of 60 make 120 and fail, though each alone would pass. Gems and time jumps do not
    // count.
    std::int64_t chests = 0;
    for (const RoadMapStepReward& reward : *step.Rewards) {
        if (NameOf(reward.Type).empty() || reward.Total < 0)
            return false;
        chests += reward.IsChest() ? reward.Total : 0;
    }
    return chests <= mostChestsInAStep;
}

}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    // The search for a zone starts at the time, because the hyphens of the date would match as
    // well: 2027-01-15T09:30:00+02:00 becomes 2027-01-15T09:30:00.
    if (const size_t time = text.find_first_of("T "); time != std::string_view::npos)
        text = text.substr(0, text.find_first_of("Z+-", time));
    const auto parsed = DateTime::Parse(text);
    return parsed ? std::optional(LocalDateTime{*parsed}) : std::nullopt;
}

void RoadMapStepReward::Describe(Ostavel::Type<RoadMapStepReward>& type) {
    type.Field("Type", &RoadMapStepReward::Type).Field("Total", &RoadMapStepReward::Total);
}

void RoadMapStep::Describe(Ostavel::Type<RoadMapStep>& type) {
    type.Field("Type", &RoadMapStep::Type)
        .Field("Amount", &RoadMapStep::Amount)
        .Field("Rewards", &RoadMapStep::Rewards);
}

void RoadMapConfig::Describe(Type<RoadMapConfig>& type) {
    type.Field("Enabled", &RoadMapConfig::Enabled)
        .Field("From", &RoadMapConfig::From)
        .Field("To", &RoadMapConfig::To)
        .Field("List", &RoadMapConfig::List);
}

std::optional<RoadMapConfig> RoadMapConfig::Get(std::string_view json) {
    try {
        auto config = FromJson<RoadMapConfig>(json);
        // An empty list passes this test; a missing one does not.
        if (config.List && std::ranges::all_of(*config.List, IsPlayable))
            return config;
    } catch (const DataError&) {
    }
    return std::nullopt;
}

double RoadMapConfig::RemainingTime() const {
    // The device's own clock, in its own zone, as the dates are.
    const double now = DateTime::FromUnixTime(Time::Local()).Timestamp();
    // At From itself the map is already open. After To the difference is negative and becomes 0.
    // Enabled plays no part here.
    return From.Timestamp() > now ? 0 : std::max(0.0, To.Timestamp() - now);
}

}
