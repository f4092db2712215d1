/*
 * Turns an element's depth into a follow factor, shifts the element once towards its reference
 * height and hands it to the vertical camera, which carries it on later moves.
 */
#include "kit/cameras/ParallaxManager.h"

#include "engine/animation/Motion.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel {

void ParallaxManager::Describe(Type<ParallaxManager>& type) {
    type.Extends<Behaviour>()
        .FromScene("draggableCamera", &ParallaxManager::_draggableCamera)
        .Field("maxZPosition", &ParallaxManager::_maxZPosition)
        .Field("maxZSpeedMultiplier", &ParallaxManager::_maxZSpeedMultiplier);
}

void ParallaxManager::Add(NodeRef element, float yReference) {
    if (element->Z() == 0)
        return;
    // By default depth 50 gives 50 / 100 * 0.01 = 0.005, so an element 10 below its reference
    // rises by 0.05.
    const float factor = element->Z() / _maxZPosition * _maxZSpeedMultiplier;
    Motion::Carry(*element, {0, factor * (yReference - element->Position().y)});
    _draggableCamera->AddToParallax(element, factor);
}

void ParallaxManager::AddChildren(NodeRef parent, float yReference) {
    for (const auto& child : parent->Children())
        Add(*child, yReference + child->LocalPosition().y);
}

}
