#pragma once

#include "engine/content/Object.h"

namespace com::Ostavel {

class ICanvasPart;
class Node;

/// Something attached to a node, which owns it.
///
/// OnCreate runs when the node is first active, inside the call that instantiates or activates it; OnEnable follows
/// once all that were activated together have been created. Start runs later in the frame, before the first update
/// and draw. An exception ends the hook that threw and is logged.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not available in the constructor.
    Node& GetNode() const { return *_node; }

    // Its node's state, for short.
    void SetActive(bool active);
    bool IsActiveSelf() const;
    bool IsActiveInHierarchy() const;

    // Its own switch, apart from the node's.
    bool IsComponentEnabled() const { return _enabled; }
    void SetComponentEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// This component as a part of its canvas, or null. Canvases ask it of every component below them every frame,
    /// and a cast across the class tree is too dear for that, so it is made once.
    ICanvasPart* AsCanvasPart() const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. What is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    // Changes around the node, told only while active and enabled.
    /// The node's rectangle has a new size or pivot.
    virtual void OnRectChanged() {}
    /// A direct child came, went, changed place in the order or size, or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// The node, or one above it, has a new parent.
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend class Lifecycle;
    friend class TemplateBuilder;

    Node* _node = nullptr;
    mutable ICanvasPart* _canvasPart = nullptr;
    mutable bool _isCanvasPartKnown = false;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
};

}
