#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace com::Ostavel {

/// A place in a scene's tree, with components and children, both of which it owns.
///
/// Every node has a rectangle. It hangs between two anchors, given as fractions of the parent's rectangle; its size
/// is their distance plus the size delta, and its position is that of its pivot. World nodes leave the size at 0, so
/// that their anchored and local positions are the same. `z` only orders drawing: larger is further away.
class Node final : public Tracked {
public:
    /// Under the active scene when there is no parent.
    static Node& Create(std::string name, Node* parent = nullptr);
    explicit Node(std::string name);
    Node(const Node&) = delete;
    ~Node() override;

    /// Takes effect at the end of the frame; until then the node works as before.
    void Destroy();
    void DestroyChildren();
    /// True once Destroy was called on it or on a node above it.
    bool IsBeingDestroyed() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// From the scene's root down, as "GameScene/Hud/Coins".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// A group for cameras and touch tests: the nearest one set on it or above it, else "Default".
    std::string_view Layer() const;
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    // Being switched on.
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Raised when it stops being active in the hierarchy, also on its way to being destroyed.
    Event<> OnDeactivate;

    // The tree. A scene's root has no parent.
    Node* Parent() const { return _parent; }
    Node& Root();
    /// Becomes the last child, at once. A null parent means the active scene.
    void SetParent(Node* parent, bool keepWorldValues = false);
    /// Also true for the node itself.
    bool IsUnder(const Node& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the last place.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// By names separated with '/'; ".." is the parent. Null when there is none.
    Node* Find(std::string_view path);

    // Components, by class or interface. Searches include the node itself and what is inactive.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    template <class T>
    T* Get() const {
        return dynamic_cast<T*>(FindComponent(&Is<T>));
    }
    template <class T>
    T* GetInParents() const {
        return dynamic_cast<T*>(FindComponentAbove(&Is<T>));
    }
    template <class T>
    T* GetInChildren() const {
        return dynamic_cast<T*>(FindComponentBelow(&Is<T>));
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        FindComponentBelow([&](Component* component) {
            if (T* match = dynamic_cast<T*>(component))
                all.push_back(match);
            return false;
        });
        return all;
    }
    using ComponentFilter = std::function<bool(Component*)>;
    Component* FindComponent(const ComponentFilter& accept) const;
    Component* FindComponentAbove(const ComponentFilter& accept) const;
    Component* FindComponentBelow(const ComponentFilter& accept) const;

    // Within the parent. Angles are in degrees, counter-clockwise.
    Vector2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    void SetLocalPosition(Vector2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    float LocalZ() const { return _z; }
    void SetLocalZ(float z);
    Vector2 Scale() const { return _scale; }
    void SetScale(Vector2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    /// The turn about the y axis, seen from the front: 90 is edge on, 180 mirrored.
    float Turn() const { return _turn; }
    void SetTurn(float degrees);

    // In the world.
    const Affine& World() const {
        if (_worldIsStale)
            ComputeWorld();
        return _world;
    }
    Vector2 Position() const { return World().origin; }
    /// Does nothing under a parent of scale 0, where no position is reachable.
    void SetPosition(Vector2 position);
    float Z() const;
    void SetZ(float z) { SetLocalZ(z - (_parent ? _parent->Z() : 0)); }
    float WorldRotation() const { return _rotation + (_parent ? _parent->WorldRotation() : 0); }
    void SetWorldRotation(float degrees) { SetRotation(degrees - (_parent ? _parent->WorldRotation() : 0)); }
    Vector2 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }
    Vector2 ToWorld(Vector2 local) const { return World().Point(local); }
    Vector2 ToLocal(Vector2 world) const { return World().Inverse().Point(world); }

    // The rectangle.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, _anchoredPosition.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({_anchoredPosition.x, y}); }
    Vector2 AnchorMin() const { return _anchors.min; }
    Vector2 AnchorMax() const { return _anchors.max; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// Where the corners lie from their anchors.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Around the pivot.
    Rect LocalRect() const { return {-_size * _pivot, _size - _size * _pivot}; }
    Rect WorldRect() const { return World().Bounds(LocalRect()); }

private:
    friend class Lifecycle;
    friend class TemplateBuilder;

    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Release(Node& child);
    void Notify(void (Component::*hook)());
    void NotifyParentChanged();

    Vector2 AnchorPoint() const;
    Vector2 AnchorSpan() const { return _parent ? _parent->_size * _anchors.Size() : Vector2(); }
    void Resize(bool pivotMoved = false);
    void MarkMoved();
    void ComputeWorld() const;

    std::string _name;
    std::string _tag;
    std::string _layer;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    /// While a template is being built under it, or it is being taken down, it counts as inactive.
    bool _suspended = false;
    bool _destroyRequested = false;

    Vector2 _anchoredPosition;
    Vector2 _scale{1, 1};
    float _z = 0;
    float _rotation = 0;
    float _turn = 0;
    Rect _anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta;
    Vector2 _size;

    mutable Affine _world;
    mutable float _worldZ = 0;
    mutable bool _worldIsStale = true;
};

/// A parameter that takes a node, or any component for its node, by pointer, reference or handle.
class NodeRef {
public:
    NodeRef(std::nullptr_t) {}
    NodeRef(Node* node) : _node(node) {}
    NodeRef(Node& node) : _node(&node) {}
    NodeRef(const Component* component) : _node(component ? &component->GetNode() : nullptr) {}
    NodeRef(const Component& component) : _node(&component.GetNode()) {}
    template <class T>
    NodeRef(const Handle<T>& handle) : NodeRef(handle.Get()) {}

    Node* Get() const { return _node; }
    Node* operator->() const {
        if (!_node)
            ThrowNullHandle(typeid(NodeRef));
        return _node;
    }
    Node& operator*() const { return *operator->(); }

private:
    Node* _node = nullptr;
};

}
