#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>

/// The game's only source of chance, so that a seed replays a run.
namespace com::Ostavel::Random {

void Seed(std::uint64_t seed);

/// From 0 to 1, both included.
float Value();
/// Both ends included.
float Range(float min, float max);
/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);
Vector2 InsideUnitCircle();

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

}
