#pragma once

#include "engine/scene/Node.h"

namespace com::Ostavel::TransformExtensions {

/// A direct child of that name, or else the first one found below the children in their order; null without one.
inline Node* FindRecursively(Node& node, std::string_view name) {
    if (Node* child = node.Find(name))
        return child;
    for (const auto& child : node.Children()) {
        if (Node* found = FindRecursively(*child, name))
            return found;
    }
    return nullptr;
}

/// The node at or above this one that lies directly in its scene.
inline Node& RootObject(Node& node) {
    return node.Parent() && node.Parent()->Parent() ? RootObject(*node.Parent()) : node;
}

}
