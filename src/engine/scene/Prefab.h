#pragma once

#include "engine/content/Type.h"
#include "engine/scene/Node.h"

namespace com::Ostavel {

class Definition;

/// A template that nodes are made from. As a field it is a template's name, or a node written in place.
class Prefab {
public:
    Prefab() = default;
    /// Throws DataError when there is none.
    static Prefab Named(std::string_view name);
    /// Empty when there is none.
    static Prefab Find(std::string_view name);
    explicit Prefab(Definition& definition) : _definition(&definition) {}

    explicit operator bool() const { return _definition != nullptr; }
    std::string_view Name() const;
    const Data& Source() const;

    /// A fresh copy as the parent's last child, or in the active scene. Create and enable hooks run inside the call.
    Node& Instantiate(NodeRef parent = nullptr) const;
    /// The same, giving the copy's T: on its root, or else the first below.
    template <class T>
    T& Instantiate(NodeRef parent = nullptr) const {
        T* component = Instantiate(parent).GetInChildren<T>();
        if (!component)
            FailWrongType(Source(), typeid(T));
        return *component;
    }

private:
    Definition* _definition = nullptr;
};

template <>
struct Codec<Prefab> {
    static constexpr bool Required = true;
    static void Read(Prefab& value, const Data& data, const ReadContext& context);
};

/// Resolves what templates write to point at each other's nodes.
namespace References {

/// The path is tried from the node being read, then from each node above it in the template. "." is the node itself.
Node& FindNode(const Data& path, const ReadContext& context);
Component& FindComponent(const Data& path, const ReadContext& context, const std::type_info& type,
                         const Node::ComponentFilter& accept);
Component* FindInScene(const ReadContext& context, const std::type_info& type, const Node::ComponentFilter& accept);

}

/// A node's path; for a component, the path of its node.
template <class T>
struct Codec<Handle<T>> {
    static constexpr bool Required = true;

    static void Read(Handle<T>& value, const Data& data, const ReadContext& context) {
        if (data.IsNull())
            value = nullptr;
        else if constexpr (std::is_same_v<T, Node>)
            value = &References::FindNode(data, context);
        else
            value = dynamic_cast<T*>(&References::FindComponent(data, context, typeid(T), &Is));
    }
    static void FindInScene(Handle<T>& value, const ReadContext& context) {
        value = dynamic_cast<T*>(References::FindInScene(context, typeid(T), &Is));
    }

private:
    static bool Is(Component* component) { return dynamic_cast<T*>(component) != nullptr; }
};

/// Actions to call in order: one or a list of `Class.Action`, `Class.Action(argument)` or `Path:Class.Action`.
/// Without a path the target is the nearest such component at or above the node, or else the scene's.
template <>
struct Codec<Event<>> {
    static void Read(Event<>& value, const Data& data, const ReadContext& context);
};

}
