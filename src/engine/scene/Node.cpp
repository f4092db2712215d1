/*
 * Keeps a tree in which parents own their children and nodes own their components, along with each
 * node's rectangle and place in the world. Setters store a value and mark the node and those below
 * it stale; ComputeWorld later works out the world values from the parent's. Changes to the tree
 * go through Adopt and Release, after which Lifecycle runs the hooks that follow from the new
 * active state and Notify tells running components nearby.
 */
#include "engine/scene/Node.h"

#include "engine/core/Diagnostics.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

#include <stdexcept>

namespace com::Ostavel {

Node& Node::Create(std::string name, Node* parent) {
    // Without a parent the node goes under the active scene's node, so _parent is set in either
    // case.
    Node& node = (parent ? *parent : Scenes::Active()).Adopt(std::make_unique<Node>(std::move(name)));
    Lifecycle::Refresh(node);
    node._parent->Notify(&Component::OnChildrenChanged);
    return node;
}

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

void Node::Destroy() {
    // The node is queued once, and stays in the tree until the destruction phase.
    if (!std::exchange(_destroyRequested, true))
        Lifecycle::DestroyLater(*this);
}

void Node::DestroyChildren() {
    for (const auto& child : _children)
        child->Destroy();
}

bool Node::IsBeingDestroyed() const {
    return _destroyRequested || (_parent && _parent->IsBeingDestroyed());
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

std::string_view Node::Layer() const {
    if (!_layer.empty())
        return _layer;
    return _parent ? _parent->Layer() : "Default";
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active)
        return;
    Lifecycle::Refresh(*this);
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

Node& Node::Root() {
    return _parent ? _parent->Root() : *this;
}

// Only links the child. The caller must see to Lifecycle, stale positions and notifications.
Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Release(Node& child) {
    const auto place = _children.begin() + child.SiblingIndex();
    std::unique_ptr<Node> released = std::move(*place);
    _children.erase(place);
    released->_parent = nullptr;
    return released;
}

void Node::SetParent(Node* parent, bool keepWorldValues) {
    Node& next = parent ? *parent : Scenes::Active();
    if (&next == _parent)
        return;
    // A node without a parent cannot be moved, and moving one below itself would cut a loop off
    // from the tree.
    if (!_parent || next.IsUnder(*this))
        throw std::logic_error("cannot move " + Path() + " under " + next.Path());

    // Read before the move, while they still follow from the old parent.
    const Vector2 position = Position();
    const Vector2 scale = WorldScale();
    const Vector2 size = _size;
    const float rotation = WorldRotation();
    const float z = Z();

    Node& previous = *_parent;
    next.Adopt(previous.Release(*this));
    MarkMoved();
    if (keepWorldValues) {
        const Vector2 inherited = next.WorldScale();
        // A world scale of 2 under a parent of 4 needs a scale of 0.5. Under a parent scaled to 0
        // no scale would do, so the node keeps its own.
        SetScale(
            {inherited.x != 0 ? scale.x / inherited.x : _scale.x, inherited.y != 0 ? scale.y / inherited.y : _scale.y});
        SetSize(size);
        SetWorldRotation(rotation);
        SetPosition(position);
        SetZ(z);
    }
    // The anchors now measure against another parent, which can change the size even when no world
    // values are kept.
    Resize();

    // Before Refresh, so components that the move itself switches on are not told of it, while
    // those it switches off still are.
    NotifyParentChanged();
    Lifecycle::Refresh(*this);
    previous.Notify(&Component::OnChildrenChanged);
    next.Notify(&Component::OnChildrenChanged);
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

int Node::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    // Moving A to index 2 in A B C D gives B C A D; moving D to index 1 gives A D B C. The others
    // keep their order.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    _parent->Notify(&Component::OnChildrenChanged);
}

Node* Node::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Node* next = nullptr;
    if (name == ".") {
        next = this;
    } else if (name == "..") {
        next = _parent;
    } else {
        // The first child of that name is taken, without trying later ones if the rest of the path
        // fails there. An empty name, as after a trailing slash, is looked up like any other.
        const auto child = std::ranges::find(_children, name, &Node::_name);
        next = child == _children.end() ? nullptr : child->get();
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Component& Node::Add(std::unique_ptr<Component> component) {
    // Set before Refresh, which reads the node and may run OnCreate and OnEnable before Add
    // returns.
    component->_node = this;
    Component& added = *_components.emplace_back(std::move(component));
    Lifecycle::Refresh(added);
    return added;
}

Component* Node::FindComponent(const ComponentFilter& accept) const {
    for (const auto& component : _components) {
        if (accept(component.get()))
            return component.get();
    }
    return nullptr;
}

Component* Node::FindComponentAbove(const ComponentFilter& accept) const {
    Component* own = FindComponent(accept);
    return own || !_parent ? own : _parent->FindComponentAbove(accept);
}

// Searches depth first, each child's whole subtree before the next child, and includes inactive
// nodes.
Component* Node::FindComponentBelow(const ComponentFilter& accept) const {
    Component* found = FindComponent(accept);
    for (size_t i = 0; !found && i < _children.size(); ++i)
        found = _children[i]->FindComponentBelow(accept);
    return found;
}

void Node::Notify(void (Component::*hook)()) {
    // By index, since a hook may add components and move the vector's storage; the components
    // themselves stay where they are.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (Component& component = *_components[i]; component._running)
            Diagnostics::Guarded([&] { (component.*hook)(); });
    }
}

void Node::NotifyParentChanged() {
    Notify(&Component::OnParentChanged);
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->NotifyParentChanged();
}

void Node::SetLocalZ(float z) {
    // Depth shares the stale flag with the transform, because ComputeWorld refreshes both.
    if (std::exchange(_z, z) != z)
        MarkMoved();
}

void Node::SetScale(Vector2 scale) {
    if (std::exchange(_scale, scale) != scale)
        MarkMoved();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees)
        MarkMoved();
}

void Node::SetTurn(float degrees) {
    if (std::exchange(_turn, degrees) != degrees)
        MarkMoved();
}

void Node::SetPosition(Vector2 position) {
    if (!_parent)
        SetLocalPosition(position);
    else if (_parent->World().Determinant() != 0)
        SetLocalPosition(_parent->ToLocal(position));
}

float Node::Z() const {
    // Called for its effect: it brings _worldZ up to date.
    World();
    return _worldZ;
}

void Node::SetAnchoredPosition(Vector2 position) {
    if (std::exchange(_anchoredPosition, position) != position)
        MarkMoved();
}

void Node::SetAnchors(Vector2 min, Vector2 max) {
    if (std::exchange(_anchors, {min, max}) == Rect{min, max})
        return;
    // Needed apart from Resize, which returns early if the new anchors leave the size the same
    // though the node has moved.
    MarkMoved();
    Resize();
}

void Node::SetPivot(Vector2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot)
        Resize(true);
}

void Node::SetSizeDelta(Vector2 delta) {
    _sizeDelta = delta;
    Resize();
}

void Node::SetOffsets(Vector2 min, Vector2 max) {
    // Offsets from the anchors to the two corners. With x from 10 to -10 and a pivot of 0.5, the
    // position is 10 - 20 * 0.5 = 0 and the size delta -20, a margin of 10 on both sides.
    SetAnchoredPosition(min + (max - min) * _pivot);
    SetSizeDelta(max - min);
}

Vector2 Node::AnchorPoint() const {
    // Measured from the parent's pivot. In a parent 200 wide with pivot 0.5, both anchors at 1
    // give 200 * (1 - 0.5) = 100, its right edge.
    return _parent ? _parent->_size * (_anchors.min + _anchors.Size() * _pivot - _parent->_pivot) : Vector2();
}

void Node::Resize(bool pivotMoved) {
    const Vector2 size = AnchorSpan() + _sizeDelta;
    // The early return ends the spread through the tree. A moved pivot shifts the content even at
    // the same size, so it goes on.
    if (std::exchange(_size, size) == size && !pivotMoved)
        return;
    MarkMoved();
    // Children are resized first, so OnRectChanged finds them already fitted to the new size.
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->Resize();
    Notify(&Component::OnRectChanged);
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

void Node::MarkMoved() {
    // Nothing below a stale node can be fresh.
    if (std::exchange(_worldIsStale, true))
        return;
    for (const auto& child : _children)
        child->MarkMoved();
}

void Node::ComputeWorld() const {
    Affine local{{_scale.x, 0}, {0, _scale.y}, LocalPosition()};
    if (_rotation != 0) {
        const float sine = std::sin(Radians(_rotation));
        const float cosine = std::cos(Radians(_rotation));
        local.xAxis = Vector2{cosine, sine} * _scale.x;
        local.yAxis = Vector2{-sine, cosine} * _scale.y;
    }
    if (_turn != 0) {
        // Narrows the node as if it turned about its upright axis: 60 degrees halves the width,
        // and beyond 90 the cosine is negative and mirrors it.
        const float width = std::cos(Radians(_turn));
        local.xAxis.x *= width;
        local.yAxis.x *= width;
    }
    // Asking for the parent's World first makes the parent fresh. The next line relies on that to
    // read its _worldZ directly, and MarkMoved relies on no fresh node lying below a stale one.
    _world = _parent ? _parent->World() * local : local;
    _worldZ = _parent ? _parent->_worldZ + _z : _z;
    _worldIsStale = false;
}

}
