#pragma once

#include "engine/scene/Behaviour.h"

#include <span>

namespace com::Ostavel {

/// The touchable shape of a thing in the world: a box, or a circle when it has a radius, in its node's own units.
class Collider : public Behaviour {
public:
    static void Describe(Type<Collider>& type);

    /// The enabled collider at a point of the world whose node is on one of `layers`, or null. Where several
    /// overlap it is the one nearest the camera, and among those the one enabled last.
    static Collider* At(Vector2 world, std::span<const std::string> layers);
    /// Every enabled collider on an active node.
    static std::span<Collider* const> All();

    bool Contains(Vector2 world) const;
    /// In the world.
    Rect Bounds() const;

    void SetSize(Vector2 size) { _size = size; }
    void SetOffset(Vector2 offset) { _offset = offset; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Rect Box() const { return Rect::Around(_offset, _radius > 0 ? Vector2{_radius, _radius} * 2 : _size); }

    Vector2 _size{1, 1};
    float _radius = 0;
    Vector2 _offset;
};

}
