#pragma once

#include "engine/scene/Prefab.h"

namespace com::Ostavel {

/// A point of a rectangle in fractions from its bottom left: `center`, `top-left` and so on, or `[x, y]`.
Vector2 ReadPlace(const Data& data);

/// Turns a composed template into nodes. They stay inert, with no hook run, until Activate.
class TemplateBuilder {
public:
    static Node& BuildUnder(Node& parent, const Prefab& prefab);
    static std::unique_ptr<Node> BuildRoot(const Prefab& prefab);
    static void Activate(Node& built);

private:
    struct Part {
        Component* component;
        const RegisteredType* type;
        const Data* fields;
    };

    struct NodeKey {
        Node* node;
        const Data::Entry* entry;
    };

    static void Build(Node& root, const Prefab& prefab);

    /// Makes the whole tree first, so that fields can then point anywhere in it.
    void Shape(Node& node, const Data& data);
    void AddComponent(Node& node, const Data::Entry& entry, const Data& data);
    void Fill(Node& root) const;
    void ReadNodeKey(const NodeKey& key, Node& root) const;

    std::vector<Part> _parts;
    std::vector<NodeKey> _nodeKeys;
};

}
