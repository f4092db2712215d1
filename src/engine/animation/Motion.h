#pragma once

#include "engine/animation/AnimatedValue.h"
#include "engine/content/Codec.h"
#include "engine/scene/Behaviour.h"

namespace com::Ostavel {

/// The small endless movements that keep scenery alive, one line each: `Motion: {swing: [4, 3]}` rocks a lamp four
/// degrees each way every three seconds. docs/animation.md lists them.
class Motion : public Behaviour {
public:
    /// One movement, as authored: `[amount, period]` or `[amount, period, phase]`.
    struct Cycle {
        float amount = 0;
        float period = 1;
        /// How far through the period it starts, from 0 to 1; anywhere when left out.
        std::optional<float> phase;
        const Data* source = nullptr;
    };

    static void Describe(Type<Motion>& type);

    /// Moves any node by a distance in the world. Adding to its position instead would make the place that its motion
    /// has just reached its new rest, and so let it creep away.
    static void Carry(Node& node, Vector2 move);

protected:
    void OnCreate() override;
    void Update() override;

private:
    using Channel = AnimatedValue::Channel;
    /// The value at `t`, which runs from 0 to 1 in each period.
    using Curve = float (*)(float t, float amount);

    struct Part {
        Channel channel;
        Curve curve;
    };

    struct Track {
        AnimatedValue value;
        Curve curve;
    };

    struct Movement {
        Cycle cycle;
        std::vector<Track> tracks;
    };

    void Swing(const Cycle& cycle);
    void Spin(const Cycle& cycle);
    void Bob(const Cycle& cycle);
    void Slide(const Cycle& cycle);
    void Wander(const Cycle& cycle);
    void Rise(const Cycle& cycle);
    void Pulse(const Cycle& cycle);
    void Flicker(const Cycle& cycle);
    void Twinkle(const Cycle& cycle);
    void Burst(const Cycle& cycle);
    void Add(const Cycle& cycle, std::initializer_list<Part> parts);

    std::vector<Movement> _movements;
};

template <>
struct Codec<Motion::Cycle> {
    static void Read(Motion::Cycle& value, const Data& data, const ReadContext& context);
};

}
