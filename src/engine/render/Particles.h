#pragma once

#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace com::Ostavel {

class Painter;

/// What a particle component is, wherever it is drawn: its authored settings, its emitter and its live particles.
/// Lengths are in the node's own units, and particles move with the node.
class Particles {
public:
    /// Content writes one number, or `[min, max]` for a random one.
    struct Range {
        float min = 0;
        float max = 0;
    };

    /// Starts emitting anew. Particles that are already out live on.
    void Play();
    void Stop() { _emitting = false; }
    /// Removes the particles that are out.
    void Clear() { _particles.clear(); }

    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    /// How long one run of the emitter takes, in seconds.
    float Duration() const { return _duration; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

protected:
    /// `spriteScale` is the local size of one unit of a sprite.
    explicit Particles(float spriteScale) : _spriteScale(spriteScale) {}

    template <class Owner>
    static void DescribeParticles(Type<Owner>& type) {
        type.Field("sprites", &Particles::_sprites);
        type.Field("colors", &Particles::_colors);
        type.Field("additive", &Particles::_additive);
        type.Field("autoPlay", &Particles::_autoPlay);
        type.Field("duration", &Particles::_duration);
        type.Field("loop", &Particles::_loop);
        type.Field("prewarm", &Particles::_prewarm);
        type.Field("burst", &Particles::_burst);
        type.Field("rate", &Particles::_rate);
        type.Field("area", &Particles::_area);
        type.Field("life", &Particles::_life);
        type.Field("direction", &Particles::_direction);
        type.Field("speed", &Particles::_speed);
        type.Field("gravity", &Particles::_gravity);
        type.Field("drag", &Particles::_drag);
        type.Field("scale", &Particles::_scale);
        type.Field("endScale", &Particles::_endScale);
        type.Field("rotation", &Particles::_rotation);
        type.Field("spin", &Particles::_spin);
        type.Field("fadeIn", &Particles::_fadeIn);
        type.Field("fadeOut", &Particles::_fadeOut);
        type.Action("Play", &Particles::Play);
        type.Action("Stop", &Particles::Stop);
    }

    /// For the owner's enable and disable hooks.
    void SetShown(bool shown);
    void Advance(float seconds);
    /// A local rectangle around every particle that is out.
    Rect Extent() const;
    void DrawParticles(Painter& painter, const Affine& localToWorld, Color tint) const;

private:
    /// Only what it was born with is kept; the rest follows from its age.
    struct Particle {
        const Sprite* sprite;
        Color color;
        Vector2 start;
        Vector2 velocity;
        float scale;
        float rotation;
        float spin;
        float life;
        float age;
    };

    void Emit(float age);
    Vector2 PositionOf(const Particle& particle) const;
    Vector2 SizeOf(const Particle& particle) const;

    std::vector<Sprite*> _sprites;
    std::vector<Color> _colors;
    bool _additive = false;
    bool _autoPlay = true;
    float _duration = 1;
    bool _loop = false;
    bool _prewarm = false;
    int _burst = 0;
    float _rate = 0;
    Vector2 _area;
    Range _life{1, 1};
    Range _direction{0, 360};
    Range _speed;
    float _gravity = 0;
    float _drag = 0;
    Range _scale{1, 1};
    float _endScale = 1;
    Range _rotation;
    Range _spin;
    float _fadeIn = 0;
    float _fadeOut = 0.3f;

    float _spriteScale;
    std::vector<Particle> _particles;
    bool _emitting = false;
    float _elapsed = 0;
    /// The fraction of a particle that `_rate` has not yet paid out.
    float _owed = 0;
};

template <>
struct Codec<Particles::Range> {
    static void Read(Particles::Range& value, const Data& data, const ReadContext&) {
        const auto [min, max] = Ostavel::Read<Vector2>(data);
        value = {min, max};
    }
};

}
