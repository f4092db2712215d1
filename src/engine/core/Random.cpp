#include "engine/core/Random.h"

#include <random>

namespace com::Ostavel::Random {
namespace {

// The standard fixes this engine's output but not that of its distributions, so the ranges are computed here.
std::mt19937_64 generator;

}

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

float Value() {
    constexpr int bits = std::numeric_limits<float>::digits;
    return static_cast<float>(generator() >> (64 - bits)) / static_cast<float>((1 << bits) - 1);
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Range(int min, int max) {
    if (max <= min)
        return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % count));
}

Vector2 InsideUnitCircle() {
    const float angle = Radians(Range(0.0f, 360.0f));
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

}
