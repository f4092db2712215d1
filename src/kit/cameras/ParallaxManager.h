#pragma once

#include "framework/core/objects/Singleton.h"
#include "kit/cameras/VerticalDraggableCamera.h"

namespace com::Ostavel {

/// Gives scenery a parallax by its depth: the further back it lies, the more it follows the camera.
class ParallaxManager final : public FakeSingleton<ParallaxManager> {
public:
    static void Describe(Type<ParallaxManager>& type);

    /// An element at depth 0 is left alone. Any other is drawn towards `yReference` by its factor.
    void Add(NodeRef element, float yReference);
    void AddChildren(NodeRef parent, float yReference);

private:
    Handle<VerticalDraggableCamera> _draggableCamera;
    float _maxZPosition = 100;
    float _maxZSpeedMultiplier = 0.01f;
};

}
