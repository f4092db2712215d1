#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace com::Ostavel::Mirefold {

/// The hand that points at its own node's pivot. However that node is scaled, the picture stays large enough to be
/// noticed and small enough not to hide its target.
class PointingHand : public Behaviour {
public:
    static void Describe(Type<PointingHand>& type);

private:
    void OnEnable() override;

    Handle<Node> _picture;
    float _minScale = 1;
    float _maxScale = 1;
};

}
