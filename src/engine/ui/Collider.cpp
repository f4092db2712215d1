/*
 * Keeps a list of enabled colliders and finds the one under a point. Colliders enter the list when
 * enabled and leave it when disabled, so its order is the order of enabling.
 */
#include "engine/ui/Collider.h"

#include "engine/scene/Prefab.h"

namespace com::Ostavel {
namespace {

std::vector<Collider*> enabledColliders;

}

void Collider::Describe(Type<Collider>& type) {
    type.Field("size", &Collider::_size);
    type.Field("radius", &Collider::_radius);
    type.Field("offset", &Collider::_offset);
}

Collider* Collider::At(Vector2 world, std::span<const std::string> layers) {
    Collider* nearest = nullptr;
    for (Collider* collider : enabledColliders) {
        const Node& node = collider->GetNode();
        // With `<=`, a later entry wins at equal Z.
        if (collider->Contains(world) && std::ranges::find(layers, node.Layer()) != layers.end() &&
            (!nearest || node.Z() <= nearest->GetNode().Z()))
            nearest = collider;
    }
    return nearest;
}

std::span<Collider* const> Collider::All() {
    return enabledColliders;
}

bool Collider::Contains(Vector2 world) const {
    // A node scaled to nothing has no inverse transform to bring the point into its space.
    if (GetNode().World().Determinant() == 0)
        return false;
    const Vector2 local = GetNode().ToLocal(world);
    return _radius > 0 ? (local - _offset).Length() <= _radius : Box().Contains(local);
}

Rect Collider::Bounds() const {
    // For a circle this encloses the square around it, not the circle itself.
    return GetNode().World().Bounds(Box());
}

void Collider::OnEnable() {
    enabledColliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(enabledColliders, this);
}

}
