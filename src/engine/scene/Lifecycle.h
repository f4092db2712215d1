#pragma once

#include "engine/scene/Behaviour.h"

namespace com::Ostavel {

/// Calls the components' hooks at the right moments, and carries out deferred destruction. Internal to the scene tree.
class Lifecycle {
public:
    /// Joins the frame loop.
    static void Install();

    /// Brings the hooks in line with the switches, for everything at and below the node.
    static void Refresh(Node& node);
    static void Refresh(Component& component);

    static void DestroyLater(Node& node);
    static void DestroyLater(Component& component);
    /// Runs the last hooks at and below the node. The caller then frees it.
    static void TakeDown(Node& node);

private:
    struct Changes;

    static void Spread(Node& node, Changes& changes);
    static void Create(Component& component);
    static void Finish(Component& component);
    static void Expire(Node& node);

    static void RunStarts();
    static void RunFixedUpdates();
    static void Run(std::vector<Handle<Behaviour>>& behaviours, void (Behaviour::*hook)(), bool Behaviour::*isUsed);
    static void RunDestruction();
};

}
