/*
 * Names the easing curves and offers each in two ways: as an enumeration value for Evaluate, which
 * suits a curve chosen at run time, and as a plain function pointer with the curve already fixed.
 * Both ways end in Evaluate, so they give the same results. The numeric order of the enumeration
 * is part of the calculation, not just a list of names.
 */
#pragma once

namespace com::Ostavel {

/// The classic easing equations, in double precision. Times outside the duration are not clamped.
class EasingCurves {
public:
    // clang-format off
    enum class Curve {
        // Has to stay first, at 0: Evaluate takes it as the lower bound and counts the families
        // from the value after it.
        Linear,
        // Each family takes four values in the order out, in, in-out, out-in. A missing or swapped
        // name would shift the curves after it onto the wrong shape, and the rows must follow the
        // table of families in the source file.
        ExpoEaseOut, ExpoEaseIn, ExpoEaseInOut, ExpoEaseOutIn,
        CircEaseOut, CircEaseIn, CircEaseInOut, CircEaseOutIn,
        // At half time the ease-in has covered 0.25 of the change here, 0.125 for Cubic, 0.0625
        // for Quart and 0.03125 for Quint, so a higher power starts more slowly.
        QuadEaseOut, QuadEaseIn, QuadEaseInOut, QuadEaseOutIn,
        SineEaseOut, SineEaseIn, SineEaseInOut, SineEaseOutIn,
        CubicEaseOut, CubicEaseIn, CubicEaseInOut, CubicEaseOutIn,
        QuartEaseOut, QuartEaseIn, QuartEaseInOut, QuartEaseOutIn,
        QuintEaseOut, QuintEaseIn, QuintEaseInOut, QuintEaseOutIn,
        // Passes beyond the start or end value on its way, as Back does, so whoever shows the
        // value must cope with results outside that range. The in-out form swings with a longer
        // period than the others.
        ElasticEaseOut, ElasticEaseIn, ElasticEaseInOut, ElasticEaseOutIn,
        BounceEaseOut, BounceEaseIn, BounceEaseInOut, BounceEaseOutIn,
        // BackEaseOutIn is the upper bound that Evaluate checks. A family added after it needs
        // that bound moved and a new row in the table.
        BackEaseOut, BackEaseIn, BackEaseInOut, BackEaseOutIn,
    };
    // clang-format on

    /// 0 for a value that is no curve. A duration of 0 is already over.
    static double Evaluate(Curve curve, double time, double startingValue, double change, double duration);

    // Fixes the curve at compile time, which leaves a function of four doubles whose address can
    // be stored or passed on.
    template <Curve Which>
    static double Along(double t, double b, double c, double d) {
        return Evaluate(Which, t, b, c, d);
    }

    // Each curve as a function of (time, start, change, duration).
    static constexpr auto Linear = &Along<Curve::Linear>;
    // These share their names with the enumerators but are pointers to functions. QuadEaseOut(1,
    // 0, 10, 2), for example, is half way through and gives 10 * (1 - 0.25) = 7.5.
    static constexpr auto ExpoEaseOut = &Along<Curve::ExpoEaseOut>;
    static constexpr auto ExpoEaseIn = &Along<Curve::ExpoEaseIn>;
    static constexpr auto ExpoEaseInOut = &Along<Curve::ExpoEaseInOut>;
    static constexpr auto ExpoEaseOutIn = &Along<Curve::ExpoEaseOutIn>;
    static constexpr auto CircEaseOut = &Along<Curve::CircEaseOut>;
    static constexpr auto CircEaseIn = &Along<Curve::CircEaseIn>;
    static constexpr auto CircEaseInOut = &Along<Curve::CircEaseInOut>;
    static constexpr auto CircEaseOutIn = &Along<Curve::CircEaseOutIn>;
    static constexpr auto QuadEaseOut = &Along<Curve::QuadEaseOut>;
    static constexpr auto QuadEaseIn = &Along<Curve::QuadEaseIn>;
    static constexpr auto QuadEaseInOut = &Along<Curve::QuadEaseInOut>;
    static constexpr auto QuadEaseOutIn = &Along<Curve::QuadEaseOutIn>;
    static constexpr auto SineEaseOut = &Along<Curve::SineEaseOut>;
    static constexpr auto SineEaseIn = &Along<Curve::SineEaseIn>;
    static constexpr auto SineEaseInOut = &Along<Curve::SineEaseInOut>;
    static constexpr auto SineEaseOutIn = &Along<Curve::SineEaseOutIn>;
    static constexpr auto CubicEaseOut = &Along<Curve::CubicEaseOut>;
    static constexpr auto CubicEaseIn = &Along<Curve::CubicEaseIn>;
    static constexpr auto CubicEaseInOut = &Along<Curve::CubicEaseInOut>;
    static constexpr auto CubicEaseOutIn = &Along<Curve::CubicEaseOutIn>;
    static constexpr auto QuartEaseOut = &Along<Curve::QuartEaseOut>;
    static constexpr auto QuartEaseIn = &Along<Curve::QuartEaseIn>;
    static constexpr auto QuartEaseInOut = &Along<Curve::QuartEaseInOut>;
    static constexpr auto QuartEaseOutIn = &Along<Curve::QuartEaseOutIn>;
    static constexpr auto QuintEaseOut = &Along<Curve::QuintEaseOut>;
    static constexpr auto QuintEaseIn = &Along<Curve::QuintEaseIn>;
    static constexpr auto QuintEaseInOut = &Along<Curve::QuintEaseInOut>;
    static constexpr auto QuintEaseOutIn = &Along<Curve::QuintEaseOutIn>;
    static constexpr auto ElasticEaseOut = &Along<Curve::ElasticEaseOut>;
    static constexpr auto ElasticEaseIn = &Along<Curve::ElasticEaseIn>;
    static constexpr auto ElasticEaseInOut = &Along<Curve::ElasticEaseInOut>;
    static constexpr auto ElasticEaseOutIn = &Along<Curve::ElasticEaseOutIn>;
    static constexpr auto BounceEaseOut = &Along<Curve::BounceEaseOut>;
    static constexpr auto BounceEaseIn = &Along<Curve::BounceEaseIn>;
    static constexpr auto BounceEaseInOut = &Along<Curve::BounceEaseInOut>;
    static constexpr auto BounceEaseOutIn = &Along<Curve::BounceEaseOutIn>;
    static constexpr auto BackEaseOut = &Along<Curve::BackEaseOut>;
    static constexpr auto BackEaseIn = &Along<Curve::BackEaseIn>;
    static constexpr auto BackEaseInOut = &Along<Curve::BackEaseInOut>;
    static constexpr auto BackEaseOutIn = &Along<Curve::BackEaseOutIn>;
};

}
