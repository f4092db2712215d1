/*
 * Emits particles and works out their place, size and fade from their age alone, so no motion is
 * summed up from step to step. `Advance` ages the live ones, adds those the step owes and drops
 * the expired; `Extent` and `DrawParticles` only read the result.
 */
#include "engine/render/Particles.h"

#include "engine/core/Random.h"
#include "engine/render/Painter.h"

namespace com::Ostavel {
namespace {

constexpr int mostParticles = 1000;

float Roll(Particles::Range range) {
    return range.min == range.max ? range.min : Random::Range(range.min, range.max);
}

Vector2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

}

void Particles::Play() {
    _emitting = true;
    _elapsed = _owed = 0;
    for (int i = 0; i < _burst; ++i)
        Emit(0);
    // Runs the emitter for the longest life in one step, so it starts already populated. Skipped
    // when anything is out, the burst above included, because `Advance` would age that too.
    if (_prewarm && _particles.empty())
        Advance(_life.max);
}

void Particles::SetShown(bool shown) {
    Stop();
    Clear();
    if (shown && _autoPlay)
        Play();
}

void Particles::Advance(float seconds) {
    // Ageing comes before the births below, because `Emit` is handed the age a particle has at the
    // end of the step.
    for (Particle& particle : _particles)
        particle.age += seconds;

    if (_emitting) {
        // Births are spread over the step, so that a slow frame leaves no clumps.
        const float open = _loop ? seconds : std::min(seconds, _duration - _elapsed);
        // At rate 10 a step of 0.25 owes 2.5: two are born, aged 0.15 and 0.05, and 0.5 is carried
        // over. A rate of 0 never gets as far as the division.
        for (_owed += _rate * open; _owed >= 1; --_owed)
            Emit(seconds - open + (_owed - 1) / _rate);

        _elapsed += seconds;
        if (_elapsed >= _duration) {
            // A duration of 0 ends the run even when looping, which also keeps `fmod` from a zero
            // divisor. Otherwise the overshoot carries on: 1.1 of a duration of 1 becomes 0.1, and
            // the new burst is born at that age.
            _emitting = _loop && _duration > 0;
            _elapsed = _emitting ? std::fmod(_elapsed, _duration) : 0;
            for (int i = 0; _emitting && i < _burst; ++i)
                Emit(_elapsed);
        }
    }
    // What remains has an age below its life, so `age / life` stays under 1 for drawing.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

Rect Particles::Extent() const {
    Rect extent;
    for (const Particle& particle : _particles) {
        // Room for any rotation about any pivot.
        const Vector2 size = SizeOf(particle);
        // With the pivot inside the sprite, no corner is further from it than the diagonal: 30 by
        // 40 has a diagonal of 50 and gets 70 each way.
        const float side = 2 * (size.x + size.y);
        const Rect around = Rect::Around(PositionOf(particle), {side, side});
        // The first particle replaces the default rectangle, so that only particles shape the
        // result.
        extent = &particle == _particles.data() ? around : extent.Union(around);
    }
    return extent;
}

void Particles::DrawParticles(Painter& painter, const Affine& localToWorld, Color tint) const {
    for (const Particle& particle : _particles) {
        const float spent = particle.age / particle.life;
        Color color = particle.color * tint;
        // The strict comparisons mean that a fade of 0 never divides. With a fade-out of 0.3, a
        // particle at 0.85 of its life has 0.15 / 0.3, half its alpha.
        if (spent < _fadeIn)
            color.a *= spent / _fadeIn;
        if (1 - spent < _fadeOut)
            color.a *= (1 - spent) / _fadeOut;

        const Vector2 right = Heading(particle.rotation + particle.spin * particle.age);
        painter.SetTransform(localToWorld * Affine{right, {-right.y, right.x}, PositionOf(particle)});
        painter.DrawSprite(*particle.sprite, particle.sprite->AroundPivot(SizeOf(particle)),
                           {.color = color, .additive = _additive});
    }
    painter.SetTransform(localToWorld);
}

void Particles::Emit(float age) {
    // A birth over the limit is lost, not postponed: `Advance` counts it as paid all the same.
    if (_sprites.empty() || ParticleCount() >= mostParticles)
        return;
    const Sprite* sprite = Random::Pick(_sprites);
    const Color color = _colors.empty() ? Color::White() : Random::Pick(_colors);
    const Vector2 start = _area * Vector2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    const Vector2 heading = Heading(Roll(_direction));
    const Particle particle{sprite,      color,       start, heading * Roll(_speed), Roll(_scale), Roll(_rotation),
                            Roll(_spin), Roll(_life), age};
    if (sprite && age < particle.life)
        _particles.push_back(particle);
}

Vector2 Particles::PositionOf(const Particle& particle) const {
    const float age = particle.age;
    // Drag makes velocity decay exponentially, and these are its integrals. At drag 2 and age 1,
    // travel is 0.43 instead of 1 and fall 0.28 instead of 0.5. The case without drag is separate
    // because the formula would divide by zero.
    const float travel = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    const float fall = _drag > 0 ? (age - travel) / _drag : age * age / 2;
    return particle.start + particle.velocity * travel - Vector2{0, _gravity * fall};
}

Vector2 Particles::SizeOf(const Particle& particle) const {
    return particle.sprite->Size() *
           (_spriteScale * particle.scale * Lerp(1.0f, _endScale, particle.age / particle.life));
}

}
