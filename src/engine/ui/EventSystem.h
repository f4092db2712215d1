#pragma once

#include "engine/ui/PointerEvents.h"

#include <functional>
#include <span>

namespace com::Ostavel {

/// Turns touches and the wheel into the pointer events of the nodes under them.
class EventSystem {
public:
    /// In screen points.
    static constexpr float DragThreshold = 20;

    /// The nodes whose graphics block touches at a screen point, topmost first. Valid until the next call.
    static std::span<Node* const> Raycast(Vector2 screen);

    /// The gate is asked before each frame's step, and false skips it. A touch that began in a skipped step never
    /// presses anything; one that ended in it is released in the next step. An empty function removes the gate.
    static void SetGate(std::function<bool()> gate);

    /// A press that `from` took, and a drag that it would take, go to `to` from now on, release included, and a finger
    /// over `from` is over `to`: for a node that takes another's place under the finger.
    static void HandOverPress(const Node& from, Node& to);

    /// One frame's step.
    static void Process();
    static void Reset();

    /// The nearest node from `node` upwards with an enabled handler of this kind, or null.
    template <class Handler>
    static Node* FindHandler(Node* node) {
        for (; node; node = node->Parent()) {
            for (const auto& component : node->Components()) {
                if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled())
                    return node;
            }
        }
        return nullptr;
    }
};

}
