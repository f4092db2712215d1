/*
 * Computes endless movements straight from the game time. While a node's content is read, each
 * authored property calls Add with the channels it drives and a curve for each. OnCreate then
 * settles the phases that were left out, and Update sets every track from its curve. No channel of
 * a node may belong to two movements, and Carry relies on that as well.
 */
#include "engine/animation/Motion.h"

#include "engine/content/Type.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace com::Ostavel {
namespace {

float Wave(float t, float amount) {
    return amount * std::sin(Radians(360 * t));
}

float Ramp(float t, float amount) {
    return amount * t;
}

float Swell(float t, float amount) {
    return 1 + Wave(t, amount);
}

/// In quickly and out slowly, which hides the jump back to the start.
float Appear(float t, float) {
    // Reaches 1 at t = 0.15 and falls from 0.55 on, so it is 0.5 at 0.775 and 0 at both ends.
    return std::min(InverseLerp(0, 0.15f, t), InverseLerp(1, 0.55f, t));
}

}

void Codec<Motion::Cycle>::Read(Motion::Cycle& value, const Data& data, const ReadContext&) {
    const auto numbers = Ostavel::Read<std::vector<float>>(data);
    if (numbers.size() < 2 || numbers.size() > 3 || numbers[1] <= 0)
        data.Fail("expected [amount, period] or [amount, period, phase], with a period above 0");
    // The pointer to the data is kept so that Add can report an error at the authored place.
    value = {numbers[0], numbers[1], numbers.size() == 3 ? std::optional(numbers[2]) : std::nullopt, &data};
}

void Motion::Describe(Type<Motion>& type) {
    type.Extends<Behaviour>()
        .Property("swing", &Motion::Swing)
        .Property("spin", &Motion::Spin)
        .Property("bob", &Motion::Bob)
        .Property("slide", &Motion::Slide)
        .Property("wander", &Motion::Wander)
        .Property("rise", &Motion::Rise)
        .Property("pulse", &Motion::Pulse)
        .Property("flicker", &Motion::Flicker)
        .Property("twinkle", &Motion::Twinkle)
        .Property("burst", &Motion::Burst);
}

void Motion::Carry(Node& node, Vector2 move) {
    // One slot for X and one for Y are enough, since Add allows each channel once. A slot stays
    // null when that axis is not driven.
    std::array<std::pair<AnimatedValue*, float>, 2> offsets{};
    if (auto* motion = node.Get<Motion>()) {
        for (Movement& movement : motion->_movements) {
            for (auto& [value, curve] : movement.tracks) {
                if (const bool isY = value.Drives(node, Channel::Y); isY || value.Drives(node, Channel::X)) {
                    offsets[isY] = {&value, value.Current()};
                    value.Set(0);
                }
            }
        }
    }
    // The offsets are off the node here, so the place it reaches is a true rest. A node resting at
    // 5 and swayed to 6 goes back to 5, is carried by 2 to 7, and is swayed again to 8.
    node.SetPosition(node.Position() + move);
    for (const auto& [value, offset] : offsets) {
        if (value)
            value->Set(offset);
    }
}

void Motion::Swing(const Cycle& cycle) {
    Add(cycle, {{Channel::Rotation, Wave}});
}

void Motion::Spin(const Cycle& cycle) {
    // An amount of 360 is one full turn per period, and the jump back to 0 cannot be seen.
    Add(cycle, {{Channel::Rotation, Ramp}});
}

void Motion::Bob(const Cycle& cycle) {
    Add(cycle, {{Channel::Y, Wave}});
}

void Motion::Slide(const Cycle& cycle) {
    Add(cycle, {{Channel::X, Wave}});
}

void Motion::Wander(const Cycle& cycle) {
    // Y runs twice as fast and half as far as X, which draws a figure of eight.
    Add(cycle, {{Channel::X, Wave}, {Channel::Y, [](float t, float amount) { return Wave(2 * t, amount / 2); }}});
}

void Motion::Rise(const Cycle& cycle) {
    Add(cycle, {{Channel::Y, Ramp}, {Channel::Alpha, Appear}});
}

void Motion::Pulse(const Cycle& cycle) {
    Add(cycle, {{Channel::ScaleX, Swell}, {Channel::ScaleY, Swell}});
}

void Motion::Flicker(const Cycle& cycle) {
    // The second, faster wave keeps the height from following a plain sine. With an amount of 0.4,
    // t = 0.25 gives 1 + 0.3 + 0 = 1.3.
    const Curve uneven = [](float t, float amount) { return Swell(t, 0.75f * amount) + Wave(2 * t, 0.35f * amount); };
    Add(cycle, {{Channel::ScaleY, uneven}});
}

void Motion::Twinkle(const Cycle& cycle) {
    // Shifted down so that the peak is 1: an amount of 0.6 runs between 0.4 and 1.
    Add(cycle, {{Channel::Alpha, [](float t, float amount) { return Swell(t, amount / 2) - amount / 2; }}});
}

void Motion::Burst(const Cycle& cycle) {
    const Curve grow = [](float t, float amount) { return amount * Evaluate(Ease::OutCubic, t); };
    Add(cycle, {{Channel::ScaleX, grow}, {Channel::ScaleY, grow}, {Channel::Alpha, Appear}});
}

void Motion::Add(const Cycle& cycle, std::initializer_list<Part> parts) {
    Movement added{cycle};
    for (const auto& [channel, curve] : parts) {
        const auto clashes = [&](const Track& track) { return track.value.Drives(GetNode(), channel); };
        // Two tracks on one channel would each take the other's writes for a new rest.
        if (std::ranges::any_of(_movements, [&](auto& other) { return std::ranges::any_of(other.tracks, clashes); }))
            cycle.source->Fail(fmt::format("two motions drive {}; put one on a parent node", NameOf(channel)));
        added.tracks.push_back({AnimatedValue(GetNode(), channel, *cycle.source), curve});
    }
    _movements.push_back(std::move(added));
}

void Motion::OnCreate() {
    for (Movement& movement : _movements) {
        // Update reads the phase without a check, so none may stay empty.
        if (!movement.cycle.phase)
            movement.cycle.phase = Random::Value();
    }
}

void Motion::Update() {
    // Nothing is lost by skipping: t comes from the clock, not from a running sum.
    if (IsOutOfSight(GetNode()))
        return;
    for (auto& [cycle, tracks] : _movements) {
        // With a period of 3 and a phase of 0.25, 4.5 seconds give 1.75 laps, so t is 0.75.
        const auto t = static_cast<float>(std::fmod(Time::Game() / cycle.period + *cycle.phase, 1));
        // Alpha is replaced rather than scaled by Set, so the rest is multiplied in here: a curve
        // at 0.5 on a rest of 0.8 sets 0.4.
        for (auto& [value, curve] : tracks)
            value.Set(curve(t, cycle.amount) * (value.Drives(GetNode(), Channel::Alpha) ? value.Neutral() : 1));
    }
}

}
