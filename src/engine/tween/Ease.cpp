/*
 * Computes the "in" curve of a family and mirrors it for the "out" and "in-out" forms. This relies
 * on the enum listing each family as In, Out, InOut from InSine on.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace com::Ostavel {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Runs backwards in time: t = 1 gives x = 0 and height 1, while t = 0 gives x = 2.75, where the
// last arc touches 0.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float floor) { return 1 - floor - (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 0) : x < 2 ? arc(1.5f, 0.75f) : x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The "in" form of each family; the other two are made from it.
float In(Ease family, float t) {
    constexpr float overshoot = 1.70158f;
    switch (family) {
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f);
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::InBounce: return Bounce(t);
    default: return t * t;
    }
}

}

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    // The ends are returned as they are because some curves miss them: InExpo would give 2^-10 at
    // 0.
    if (t == 0 || t == 1 || ease == Ease::Linear || ease == Ease::Flash)
        return t;

    // OutCubic is 8, so its form is (8 - 1) % 3 = 1 and its family 8 - 1 = 7, InCubic.
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0)
        return In(family, t);
    if (form == 1)
        return 1 - In(family, 1 - t);
    return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

}
