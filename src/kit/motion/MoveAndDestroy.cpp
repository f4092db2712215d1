/*
 * Moves the node a little on each update until its time is up, and then destroys what the mode
 * names. Start notes the time and asks for the updates.
 */
#include "kit/motion/MoveAndDestroy.h"

#include "engine/content/Type.h"
#include "kit/fitting/TransformExtensions.h"

namespace com::Ostavel {

void MoveAndDestroy::Describe(Type<MoveAndDestroy>& type) {
    type.Extends<Behaviour>()
        .Field("velocity", &MoveAndDestroy::_velocity)
        .Field("duration", &MoveAndDestroy::_duration)
        .Field("mode", &MoveAndDestroy::_mode);
}

void MoveAndDestroy::OnUpdate() {
    Node& node = GetNode();
    // The step is scaled by the frame's time, so a velocity of 100 covers 50 units in half a
    // second at any frame rate.
    if (Time::Game() <= _startTime + _duration)
        node.SetAnchoredPosition(node.AnchoredPosition() + _velocity * Time::Delta());
    else if (_mode == DestroyMode::Component)
        DestroyComponent();
    else if (_mode == DestroyMode::Object)
        node.Destroy();
    else if (_mode == DestroyMode::Parent)
        NodeRef(node.Parent())->Destroy();
    else
        TransformExtensions::RootObject(node).Destroy();
}

void MoveAndDestroy::Start() {
    _startTime = Time::Game();
    UpdateManager::Instance()->Add(this);
}

}
