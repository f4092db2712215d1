#pragma once

#include "engine/core/Random.h"

#include <ranges>

namespace com::Ostavel::HalcyraFramework {

/// Something that a weighted pick can choose.
template <class T>
class IPickChances {
public:
    virtual ~IPickChances() = default;

    virtual T Pick() const = 0;
    virtual float Chances() const = 0;
};

/// Random picks. A weighted entry has `Chances()`, points at something that has, or is a (value, weight) pair.
class RandomHelper {
public:
    /// One element of a list that is not empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return Random::Pick(list);
    }

    template <class Entries>
    static float GetTotalChances(const Entries& entries) {
        float total = 0;
        for (const auto& entry : entries)
            total += ChancesOf(entry);
        return total;
    }

    /// The address of the picked entry; null when there are none. When every weight is 0, the first is picked.
    template <class Entries>
    static auto* PickWithChances(Entries& entries) {
        return PickWithChances(entries, GetTotalChances(entries));
    }
    template <class Entries>
    static auto* PickWithChances(Entries& entries, float totalChances) {
        return EntryAt(entries, totalChances, Random::Range(0.0f, totalChances));
    }

    /// The entry that a draw falls on. The slices are laid from the total down, and a boundary belongs to the earlier
    /// entry. A draw that rounding leaves below them all goes to the last entry of positive weight.
    template <class Entries>
    static auto* EntryAt(Entries& entries, float totalChances, float draw) {
        decltype(&*std::ranges::begin(entries)) lastPossible = nullptr;
        float remaining = totalChances;
        for (auto& entry : entries) {
            remaining -= ChancesOf(entry);
            if (draw >= remaining)
                return &entry;
            if (ChancesOf(entry) > 0)
                lastPossible = &entry;
        }
        return lastPossible;
    }

private:
    template <class Entry>
    static float ChancesOf(const Entry& entry) {
        if constexpr (requires { entry.Chances(); })
            return entry.Chances();
        else if constexpr (requires { entry->Chances(); })
            return entry->Chances();
        else
            return entry.second;
    }
};

}
