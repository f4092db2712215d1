/*
 * Turns a curve, a time, a start, a change and a duration into the eased value for that moment.
 * Evaluate finds the family and the form from the curve's number, and Progress builds the form
 * from the family's ease-in shape by mirroring and halving it. The table of families, the Form
 * order and the Curve enumeration have to stay in step, because nothing but position links them.
 */
#include "kit/easing/EasingCurves.h"

#include <array>
#include <cmath>
#include <numbers>

namespace com::Ostavel {
namespace {

using Shape = double (*)(double);
constexpr double pi = std::numbers::pi;
constexpr double overshoot = 1.70158;

// The shapes that ease in, from (0, 0) to (1, 1). The other three forms of a family are made from these.

double Expo(double t) {
    // The formula alone would start at 2^-10, about 0.001, so 0 is set by hand.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

double Circ(double t) {
    return 1 - std::sqrt(1 - t * t);
}

double Sine(double t) {
    return 1 - std::cos(t * pi / 2);
}

template <int Exponent>
double Power(double t) {
    return std::pow(t, Exponent);
}

double Elastic(double t, double period) {
    if (t == 0 || t == 1)
        return t;
    // The swing grows towards the end; a longer period means fewer swings.
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
}

double Bounce(double t) {
    const double fall = 1 - t;
    // One parabola of the bounce, with its middle in units of 1/2.75. The factor 7.5625 is 2.75
    // squared, so the first arc reaches exactly 0 at fall = 1/2.75.
    const auto arc = [fall](double middle, double top) { return 1 - top - 7.5625 * std::pow(fall - middle / 2.75, 2); };
    if (fall < 1 / 2.75)
        return arc(0, 0);
    if (fall < 2 / 2.75)
        return arc(1.5, 0.75);
    return fall < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

double Back(double t, double amount) {
    // Dips below 0 before it rises: with an amount of 1.70158 the lowest point is about -0.1.
    return t * t * ((amount + 1) * t - amount);
}

struct Family {
    Shape in;
    /// Where the in-out form has constants of its own.
    Shape inOutHalf = in;
};

/// In the order of the enumeration.
constexpr std::array<Family, 10> families{{
    {Expo},
    {Circ},
    {Power<2>},
    {Sine},
    {Power<3>},
    {Power<4>},
    {Power<5>},
    {[](double t) { return Elastic(t, 0.3); }, [](double t) { return Elastic(t, 0.45); }},
    {Bounce},
    {[](double t) { return Back(t, overshoot); }, [](double t) { return Back(t, overshoot * 1.525); }},
}};

enum Form { Out, In, InOut, OutIn, FormCount };

double Reversed(Shape in, double t) {
    // Turns an ease-in into its ease-out. For t * t at 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

double Progress(const Family& family, int form, double t) {
    switch (form) {
    case Out: return Reversed(family.in, t);
    case In: return family.in(t);
    // Each half runs the shape at double speed and half height. Quad at 0.25 gives 0.5 * 0.5 / 2 =
    // 0.125, and at 0.75 it gives (1 + 0.75) / 2 = 0.875.
    case InOut: return (t < 0.5 ? family.inOutHalf(2 * t) : 1 + Reversed(family.inOutHalf, 2 * t - 1)) / 2;
    default: return (t < 0.5 ? Reversed(family.in, 2 * t) : 1 + family.in(2 * t - 1)) / 2;
    }
}

}

double EasingCurves::Evaluate(Curve curve, double time, double startingValue, double change, double duration) {
    if (curve < Curve::Linear || curve > Curve::BackEaseOutIn)
        return 0;
    // A duration of 0 or less counts as finished, which also avoids dividing by zero.
    const double t = duration > 0 ? time / duration : 1;
    if (curve == Curve::Linear)
        return startingValue + change * t;
    // Linear is 0 and has no family, hence the 1. CubicEaseInOut is 19, so the index is 18: family
    // 18 / 4 = 4, form 18 % 4 = 2, InOut.
    const int index = static_cast<int>(curve) - 1;
    return startingValue + change * Progress(families[index / FormCount], index % FormCount, t);
}

}
