/*
 * Builds a node tree from a template's data in two passes. Shape makes the nodes, applies their
 * own properties and adds components, noting each component and each unrecognised key for later.
 * Fill then reads the component fields and offers the noted keys to the components of their node.
 * The root is suspended throughout, and Activate has to be called afterwards to bring the tree to
 * life.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/scene/Lifecycle.h"

#include <fmt/format.h>

namespace com::Ostavel {
namespace {

// The order matters: ReadPlace takes the column from index % 3 and the row, counted from the
// bottom, from index / 3.
constexpr std::array<std::string_view, 9> placeNames = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                                        "right",       "top-left", "top",          "top-right"};

Rect ReadAnchors(const Data& data) {
    static const std::map<std::string, Rect, std::less<>> stretched = {
        {"fill", {{0, 0}, {1, 1}}},        {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},   {"fill-right", {{1, 0}, {1, 1}}}, {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
        {"fill-y", {{0.5f, 0}, {0.5f, 1}}}};
    if (data.IsText() && stretched.contains(data.AsText()))
        return stretched.at(data.AsText());
    if (data.IsList() && data.Items().size() == 4)
        return Read<Rect>(data);
    // Both anchors fall on one point, so the node keeps its own size and does not stretch.
    const Vector2 point = ReadPlace(data);
    return {point, point};
}

void ReadPosition(Node& node, const Data& data) {
    if (data.Items().size() != 3)
        return node.SetAnchoredPosition(Read<Vector2>(data));
    const auto [x, y, z] = Read<std::array<float, 3>>(data);
    node.SetAnchoredPosition({x, y});
    node.SetLocalZ(z);
}

/// Margins apply along the axes on which the node stretches.
void ReadInset(Node& node, const Data& data) {
    const bool perSide = data.IsList() && data.Items().size() == 4;
    const Rect inset = perSide ? Read<Rect>(data) : Rect{Read<Vector2>(data), Read<Vector2>(data)};
    // An axis that does not stretch keeps the offsets it has from its size and position. With
    // "fill-x" and an inset of [10, 4], x gets the offsets 10 and -10, so a parent 200 wide gives
    // a width of 180, while the 4 is ignored. The far margin is negated because offsets grow to
    // the right and upwards.
    Vector2 min = node.OffsetMin();
    Vector2 max = node.OffsetMax();
    for (const auto axis : {&Vector2::x, &Vector2::y}) {
        if (node.AnchorMin().*axis != node.AnchorMax().*axis) {
            min.*axis = inset.min.*axis;
            max.*axis = -(inset.max.*axis);
        }
    }
    node.SetOffsets(min, max);
}

struct NodeProperty {
    std::string_view key;
    void (*read)(Node&, const Data&);
};

/// In the order they are applied.
constexpr NodeProperty nodeProperties[] = {
    {"anchor",
     [](Node& node, const Data& data) {
         const Rect anchors = ReadAnchors(data);
         node.SetAnchors(anchors.min, anchors.max);
     }},
    {"pivot", [](Node& node, const Data& data) { node.SetPivot(ReadPlace(data)); }},
    {"size", [](Node& node, const Data& data) { node.SetSizeDelta(Read<Vector2>(data)); }},
    {"at", ReadPosition},
    {"inset", ReadInset},
    {"z", [](Node& node, const Data& data) { node.SetLocalZ(data.AsFloat()); }},
    {"scale", [](Node& node, const Data& data) { node.SetScale(Read<Vector2>(data)); }},
    {"rotation", [](Node& node, const Data& data) { node.SetRotation(data.AsFloat()); }},
    {"turn", [](Node& node, const Data& data) { node.SetTurn(data.AsFloat()); }},
    {"active", [](Node& node, const Data& data) { node.SetActive(data.AsBool()); }},
    {"layer", [](Node& node, const Data& data) { node.SetLayer(data.AsText()); }},
    {"tag", [](Node& node, const Data& data) { node.SetTag(data.AsText()); }},
};

bool IsNodeProperty(std::string_view key) {
    // These two have no entry in the table because Shape and AddComponent handle them. Were they
    // not named here, they would be noted as node keys and could fail as unknown.
    return key == "children" || key == "disabled" ||
           std::ranges::find(nodeProperties, key, &NodeProperty::key) != std::end(nodeProperties);
}

bool IsListedAsDisabled(const Data& node, const std::string& key) {
    const Data* disabled = node.Find("disabled");
    // Compares the full key with its suffix, so "Shadow#2" can be disabled while "Shadow" stays
    // enabled.
    return disabled && std::ranges::any_of(disabled->Items(), [&](const Data& name) { return name.AsText() == key; });
}

}

Vector2 ReadPlace(const Data& data) {
    if (!data.IsText())
        return Read<Vector2>(data);
    const int index = ReadChoice(data, placeNames);
    // "top-left" has index 6, giving column 0 and row 2, hence (0, 1); "right" has index 5, giving
    // (1, 0.5). The row relies on integer division.
    return Vector2{static_cast<float>(index % 3), static_cast<float>(index / 3)} / 2;
}

Node& TemplateBuilder::BuildUnder(Node& parent, const Prefab& prefab) {
    // Adopted before it is built, so that a search upwards while fields are read, such as for an
    // action's target, also reaches components above the template.
    Node& node = parent.Adopt(std::make_unique<Node>(std::string(prefab.Name())));
    try {
        Build(node, prefab);
    } catch (...) {
        // The returned owner is dropped at once, which frees the half-built node.
        parent.Release(node);
        throw;
    }
    return node;
}

std::unique_ptr<Node> TemplateBuilder::BuildRoot(const Prefab& prefab) {
    auto root = std::make_unique<Node>(std::string(prefab.Name()));
    Build(*root, prefab);
    return root;
}

void TemplateBuilder::Activate(Node& built) {
    // Must come first, since a suspended node counts as inactive. The parent hears of its new
    // child only now that the child is whole.
    built._suspended = false;
    if (built._parent)
        built._parent->Notify(&Component::OnChildrenChanged);
    Lifecycle::Refresh(built);
}

void TemplateBuilder::Build(Node& root, const Prefab& prefab) {
    // Set before any component is added, since Shape may already switch nodes and components on or
    // off.
    root._suspended = true;
    // The builder keeps pointers into the prefab's data, which must not change until Fill is done.
    TemplateBuilder builder;
    builder.Shape(root, prefab.Source());
    builder.Fill(root);
}

void TemplateBuilder::Shape(Node& node, const Data& data) {
    // Goes by the table's order, not the template's: "inset" builds on the offsets that "anchor",
    // "pivot", "size" and "at" have left.
    for (const NodeProperty& property : nodeProperties) {
        if (const Data* value = data.Find(property.key))
            property.read(node, *value);
    }
    for (const Data::Entry& entry : data.Entries()) {
        if (IsTypeKey(entry.key))
            AddComponent(node, entry, data);
        else if (!IsNodeProperty(entry.key))
            _nodeKeys.push_back({&node, &entry});
    }
    if (const Data* children = data.Find("children")) {
        for (const auto& [name, child] : children->Entries())
            Shape(node.Adopt(std::make_unique<Node>(name)), child);
    }
}

void TemplateBuilder::AddComponent(Node& node, const Data::Entry& entry, const Data& data) {
    // "Shadow#2" is a second Shadow.
    const RegisteredType& type = Types::Get(std::string_view(entry.key).substr(0, entry.key.find('#')), entry.value);
    std::unique_ptr<Object> object = type.create();
    // Checked while the pointer still owns the object, so a class that is no component is freed
    // when this throws.
    if (!dynamic_cast<Component*>(object.get()))
        FailWrongType(entry.value, typeid(Component));
    Component& component = node.Add(std::unique_ptr<Component>(static_cast<Component*>(object.release())));
    if (IsListedAsDisabled(data, entry.key))
        component.SetComponentEnabled(false);
    _parts.push_back({&component, &type, &entry.value});
}

void TemplateBuilder::Fill(Node& root) const {
    // The node is where path searches start, and the root is where they end.
    for (const Part& part : _parts)
        part.type->Read(*part.component, *part.fields, {&part.component->GetNode(), &root});
    for (const NodeKey& key : _nodeKeys)
        ReadNodeKey(key, root);
}

void TemplateBuilder::ReadNodeKey(const NodeKey& key, Node& root) const {
    const auto& [name, value] = *key.entry;
    // The parts of the whole template are in one list, so those of other nodes are skipped. The
    // first component on the node to accept the key gets it, and later ones are not asked.
    for (const Part& part : _parts) {
        if (&part.component->GetNode() == key.node &&
            part.type->info().ReadNodeKey(part.type->cast(part.component), name, value, {key.node, &root}))
            return;
    }
    value.Fail(fmt::format("unknown node key \"{}\"", name));
}

}
