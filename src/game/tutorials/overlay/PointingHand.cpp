/*
 * Sets the picture's scale on each enabling, so that multiplied by the node's own it lands between
 * the two limits.
 */
#include "game/tutorials/overlay/PointingHand.h"

#include "engine/scene/Prefab.h"

namespace com::Ostavel::Mirefold {

void PointingHand::Describe(Type<PointingHand>& type) {
    type.Extends<Behaviour>()
        .Field("picture", &PointingHand::_picture)
        .Field("minScale", &PointingHand::_minScale)
        .Field("maxScale", &PointingHand::_maxScale);
}

void PointingHand::OnEnable() {
    // With limits 1 and 2, a node at 4 gives the picture 2 / 4 = 0.5. A zero scale is skipped, as
    // it cannot be divided by.
    if (const float scale = GetNode().Scale().x; scale > 0)
        _picture->SetScale(std::clamp(scale, _minScale, _maxScale) / scale);
}

}
