/*
 * Turns changes in the node tree into hook calls, keeping each component's flags in step. Refresh
 * spreads the active state down the tree, then creates and enables or disables what changed; newly
 * running components wait in a queue for RunStarts, which enters behaviours in the update lists.
 * Destruction requests wait in lists of their own until RunDestruction. Flags are set before the
 * hook they stand for, so a hook that causes another Refresh does not run twice.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace com::Ostavel {
namespace {

// May name a component twice, if it was disabled and enabled again before its Start; RunStarts
// skips the second.
std::vector<Handle<Component>> unstarted;
std::vector<Handle<Behaviour>> fixedUpdating;
std::vector<Handle<Behaviour>> updating;
std::vector<Handle<Behaviour>> lateUpdating;
std::vector<Handle<Node>> doomedNodes;
std::vector<Handle<Component>> doomedComponents;
double unspentFixedTime = 0;

}

/// Gathered before any hook runs, since a hook may rearrange the tree. Nothing is freed meanwhile.
struct Lifecycle::Changes {
    std::vector<Component*> components;
    std::vector<Node*> deactivated;
};

void Lifecycle::Install() {
    const auto on = [](FramePhase phase, void (*run)()) { Application::On(phase).Subscribe(nullptr, run); };
    on(FramePhase::Replies, RunStarts);
    on(FramePhase::FixedUpdate, RunFixedUpdates);
    on(FramePhase::Update, [] { Run(updating, &Behaviour::Update, &Behaviour::_usesUpdate); });
    on(FramePhase::LateUpdate, [] { Run(lateUpdating, &Behaviour::LateUpdate, &Behaviour::_usesLateUpdate); });
    on(FramePhase::Destruction, RunDestruction);
    on(FramePhase::Layout, RunStarts);
}

void Lifecycle::Spread(Node& node, Changes& changes) {
    const bool active = node._activeSelf && !node._suspended && (!node._parent || node._parent->_activeInHierarchy);
    // What lies below depends on this node only through this flag, so if it stays the same the
    // subtree needs no visit. The flag is set before the children are, since they read it.
    if (std::exchange(node._activeInHierarchy, active) == active)
        return;
    for (const auto& component : node._components)
        changes.components.push_back(component.get());
    if (!active)
        changes.deactivated.push_back(&node);
    for (const auto& child : node._children)
        Spread(*child, changes);
}

void Lifecycle::Refresh(Node& node) {
    // The lists are kept for the next activation; one that happens inside this one takes another pair.
    static std::vector<Changes> spare;
    Changes changes;
    if (!spare.empty()) {
        changes = std::move(spare.back());
        spare.pop_back();
    }
    Spread(node, changes);
    for (Node* deactivated : changes.deactivated)
        Diagnostics::Guarded([&] { deactivated->OnDeactivate.Raise(); });
    // Create and Refresh look at the current state again, because an earlier hook in these loops
    // may already have switched a node off or handled a component.
    for (Component* component : changes.components)
        Create(*component);
    for (Component* component : changes.components)
        Refresh(*component);
    // Clearing keeps the vectors' memory. The spare list grows to as many pairs as activations
    // were ever nested.
    changes.components.clear();
    changes.deactivated.clear();
    spare.push_back(std::move(changes));
}

void Lifecycle::Create(Component& component) {
    if (component._created || component._destroyed || !component._node->_activeInHierarchy)
        return;
    component._created = true;
    Diagnostics::Guarded([&] { component.OnCreate(); });
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    // Worked out after Create, since OnCreate may have switched the component or its node off.
    const bool running = component._enabled && !component._destroyed && component._node->_activeInHierarchy;
    if (std::exchange(component._running, running) == running)
        return;
    if (running && !component._started)
        unstarted.emplace_back(&component);
    Diagnostics::Guarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::RunStarts() {
    // By index, since a Start may enable components that join the end of the list and are started
    // in this same pass.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        // One that is not running is dropped here; Refresh queues it again when it is next
        // enabled, as it is still unstarted.
        if (!component || !component->_running || std::exchange(component->_started, true))
            continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
            for (auto* list : {&fixedUpdating, &updating, &lateUpdating})
                list->emplace_back(behaviour);
        }
        Diagnostics::Guarded([&] { component->Start(); });
    }
    unstarted.clear();
}

void Lifecycle::RunFixedUpdates() {
    // With a step of 0.02, a frame of 0.05 runs two updates and carries 0.01 over to the next
    // frame.
    for (unspentFixedTime += Time::Delta(); unspentFixedTime >= Time::FixedDelta; unspentFixedTime -= Time::FixedDelta)
        Run(fixedUpdating, &Behaviour::FixedUpdate, &Behaviour::_usesFixedUpdate);
}

void Lifecycle::Run(std::vector<Handle<Behaviour>>& behaviours, void (Behaviour::*hook)(), bool Behaviour::*isUsed) {
    RunStarts();
    // The base version of a hook clears the flag, which takes the behaviour off this list for
    // good. An override that calls the base version is dropped as well.
    std::erase_if(behaviours, [&](Behaviour* behaviour) { return !behaviour || !(behaviour->*isUsed); });
    // Components that a hook enables wait in the queue for the next RunStarts, so the list does
    // not grow during the loop.
    for (Behaviour* behaviour : behaviours) {
        if (behaviour && behaviour->_running)
            Diagnostics::Guarded([&] { (behaviour->*hook)(); });
    }
}

void Lifecycle::DestroyLater(Node& node) {
    doomedNodes.emplace_back(&node);
}

void Lifecycle::DestroyLater(Component& component) {
    doomedComponents.emplace_back(&component);
}

void Lifecycle::Finish(Component& component) {
    if (std::exchange(component._destroyed, true))
        return;
    // With _destroyed set, Refresh can only stop the component: OnDisable comes before OnDestroy,
    // and one never created gets neither.
    Refresh(component);
    if (component._created)
        Diagnostics::Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::Expire(Node& node) {
    node.Expire();
    for (const auto& component : node._components)
        component->Expire();
    for (const auto& child : node._children)
        Expire(*child);
}

void Lifecycle::TakeDown(Node& node) {
    node._destroyRequested = true;
    // Makes Spread treat the node as inactive whatever its own switch says, so that nodes moved in
    // by a hook are not activated.
    node._suspended = true;
    Refresh(node);
    // A hook may move nodes out to safety, or others in.
    for (bool finishedAny = true; std::exchange(finishedAny, false);) {
        for (Component* component : node.GetAllInChildren<Component>()) {
            // A hook earlier in this pass may have moved the node out. Passes repeat until one
            // finishes nothing, so components moved in are met in the next.
            if (component->_destroyed || !component->_node->IsUnder(node))
                continue;
            Finish(*component);
            finishedAny = true;
            // Once one of its components is finished, a node cannot be saved: it goes even if it is moved out.
            component->_node->Destroy();
        }
    }
    // Comes after the last OnDestroy, which may still reach whatever goes with it.
    Expire(node);
}

void Lifecycle::RunDestruction() {
    while (!doomedComponents.empty() || !doomedNodes.empty()) {
        // The list is taken away whole, so requests made by hooks go into a new one, which the
        // outer loop picks up.
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (!component)
                continue;
            Finish(*component);
            component->Expire();
            auto& siblings = component->_node->_components;
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            // Looked up after the hooks, which may have changed the list. The component is freed
            // at the end of the scope, when the node no longer lists it.
            const auto freedAfterErase = std::move(*place);
            siblings.erase(place);
        }
        for (Node* node : std::exchange(doomedNodes, {})) {
            if (!node)
                continue;
            TakeDown(*node);
            if (Node* parent = node->_parent) {
                // The released node is freed at the end of this statement, so the parent's
                // components are told when it is already gone.
                parent->Release(*node);
                parent->Notify(&Component::OnChildrenChanged);
            } else {
                Scenes::Forget(*node);
            }
        }
    }
}

}
