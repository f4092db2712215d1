#pragma once

#include "framework/core/rules/equations/TableEquations.h"

#include <cstdint>

namespace com::Ostavel::HalcyraFramework::inline Generators {

/// The level of a milestone that does not exist.
inline constexpr std::uint32_t NoMilestone = std::numeric_limits<std::uint32_t>::max();

/// A level whose factor is not 1, or several such: the highest level and the product of the factors.
template <class Factor>
struct Milestone {
    std::uint32_t level = NoMilestone;
    Factor factor = 1;

    bool operator==(const Milestone&) const = default;
};

/// Answers questions about a table of milestones by walking its keys, so the cost never grows with the level.
template <class Factor>
class Milestones {
public:
    Milestones() = default;
    /// Keys above `lastLevel` do not count.
    explicit Milestones(const IntFloatDictionaryEquation& table, std::uint32_t lastLevel = NoMilestone)
        : _lastLevel(lastLevel) {
        for (const auto& [level, factor] : table.Pairings()) {
            if (level >= 0 && std::cmp_less_equal(level, lastLevel) && factor != 1)
                _ascending.push_back({static_cast<std::uint32_t>(level), factor});
        }
        std::ranges::sort(_ascending, {}, &Milestone<Factor>::level);
    }

    /// Those above `after`, up to and with `last`.
    Milestone<Factor> Between(std::int64_t after, std::int64_t last) const {
        Milestone<Factor> all;
        for (const Milestone<Factor>& milestone : _ascending) {
            if (milestone.level > after && milestone.level <= last)
                all = {milestone.level, all.factor * milestone.factor};
        }
        return all;
    }
    /// All that a level has reached, one at level 0 included.
    Milestone<Factor> UpTo(std::uint32_t level) const { return Between(-1, level); }

    /// The last one reached; level 0 and factor 1 before the first.
    Milestone<Factor> Current(std::uint32_t level) const {
        const auto next = FirstAbove(level);
        return next == _ascending.begin() ? Milestone<Factor>{0, 1} : *std::prev(next);
    }
    /// The first one still to reach. One at exactly the last level applies, but is not announced here.
    Milestone<Factor> Next(std::uint32_t level) const {
        const auto next = FirstAbove(level);
        return next == _ascending.end() || next->level >= _lastLevel ? Milestone<Factor>{} : *next;
    }
    /// The level of the first one still to reach, announced or not.
    std::uint32_t LevelAbove(std::uint32_t level) const {
        const auto next = FirstAbove(level);
        return next == _ascending.end() ? NoMilestone : next->level;
    }

private:
    auto FirstAbove(std::uint32_t level) const {
        return std::ranges::upper_bound(_ascending, level, {}, &Milestone<Factor>::level);
    }

    std::vector<Milestone<Factor>> _ascending;
    std::uint32_t _lastLevel = NoMilestone;
};

}
