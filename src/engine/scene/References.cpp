/*
 * Turns the paths and action texts of a template into nodes, components and event subscriptions.
 * Paths are searched outwards from the node being read and no further than the template's root.
 * Actions are parsed and checked while the template is read, so a misspelt class or action fails
 * then and not when the event is raised. Only an action without a path may still lack its target
 * at that point; it looks for one on each call.
 */
#include "engine/scene/Prefab.h"

#include <fmt/format.h>
#include <typeindex>

namespace com::Ostavel {
namespace {

Node* Search(std::string_view path, const ReadContext& context) {
    // The root itself is still searched; the walk stops after it, so a path does not start from
    // nodes above the template.
    for (Node* scope = context.node; scope; scope = scope == context.root ? nullptr : scope->Parent()) {
        if (Node* found = scope->Find(path))
            return found;
    }
    return nullptr;
}

Node& SearchOrFail(std::string_view path, const Data& where, const ReadContext& context) {
    Node* found = Search(path, context);
    if (!found)
        where.Fail(fmt::format("no node \"{}\" is in reach of {}", path, context.node ? context.node->Path() : "here"));
    return *found;
}

/// One authored action, as "Path:Class.Action(argument)".
struct Binding {
    explicit Binding(const Data& data) {
        std::string_view text = data.AsText();
        // The argument is cut off first, so that a ':' or '.' inside it is not taken for a
        // separator. "Hud/Coins:Counter.Add(5)" gives the argument 5, then the path "Hud/Coins",
        // the class "Counter" and the action "Add".
        if (const size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
            argument = Yaml::Parse(std::string(text.substr(open + 1, text.size() - open - 2)), "");
            text = text.substr(0, open);
        }
        // Needed without parentheses too, because the late lookup in Bind reports its failure
        // through the argument.
        argument.CopyOrigin(data);
        if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
            path = text.substr(0, colon);
            text.remove_prefix(colon + 1);
        }
        const size_t dot = text.find('.');
        type = Types::Find(text.substr(0, dot));
        // Without a dot the class lookup above got the whole text. Failing here also keeps dot + 1
        // from wrapping round to 0 below.
        if (!type || dot == std::string_view::npos)
            data.Fail(fmt::format("expected Class.Action of a known class, not \"{}\"", text));
        action = type->info().FindAction(text.substr(dot + 1));
        if (!action)
            data.Fail(fmt::format("{} has no action \"{}\"", type->name, text.substr(dot + 1)));
        action->Check(argument);
    }

    Node::ComponentFilter Accepts() const {
        return [type = type](Component* component) { return type->cast(component) != nullptr; };
    }
    void Call(Component& target) const { type->info().CallAction(type->cast(&target), action->name, argument); }

    // Bindings are copied into event callbacks, so the path and argument are held by value. The
    // type and action are only pointed at and must stay valid for as long as the event can be
    // raised.
    std::string path;
    const RegisteredType* type;
    const TypeInfo::Action* action;
    Data argument;
};

void Bind(Event<>& event, const Data& data, const ReadContext& context) {
    if (!context.node)
        data.Fail("only a component can have actions");
    const Binding binding(data);
    Component* target = binding.path.empty()
                            ? context.node->FindComponentAbove(binding.Accepts())
                            : SearchOrFail(binding.path, data, context).FindComponent(binding.Accepts());
    if (target) {
        event.Subscribe(target, [binding, target] { binding.Call(*target); });
        return;
    }
    if (!binding.path.empty())
        data.Fail(fmt::format("\"{}\" has no {}", binding.path, binding.type->name));

    // The target may lie elsewhere in the scene or not exist yet, so it is searched for anew on
    // every call: first upwards from the node, then through the whole scene.
    event.Subscribe(context.node, [binding, node = context.node] {
        Component* found = node->FindComponentAbove(binding.Accepts());
        if (!found)
            found = node->Root().FindComponentBelow(binding.Accepts());
        if (!found)
            binding.argument.Fail(fmt::format("the scene has no {}", binding.type->name));
        binding.Call(*found);
    });
}

}

Node& References::FindNode(const Data& path, const ReadContext& context) {
    return SearchOrFail(path.AsText(), path, context);
}

Component& References::FindComponent(const Data& path, const ReadContext& context, const std::type_info& type,
                                     const Node::ComponentFilter& accept) {
    Component* component = FindNode(path, context).FindComponent(accept);
    if (!component)
        path.Fail(fmt::format("\"{}\" has no {}", path.AsText(), Diagnostics::NameOf(type)));
    return *component;
}

Component* References::FindInScene(const ReadContext& context, const std::type_info& type,
                                   const Node::ComponentFilter& accept) {
    if (!context.node)
        return nullptr;
    // A list of rows asks for the same few views again and again.
    static std::map<std::type_index, Handle<Component>> lastFound;
    Node& scene = context.node->Root();
    Handle<Component>& found = lastFound[type];
    // The cache has one entry per class, shared by all scenes. The entry is searched for again
    // when its component is gone or sits in another scene than the one asking; a failed search
    // leaves it null, so the next call tries again.
    if (!found || !found->GetNode().IsUnder(scene))
        found = scene.FindComponentBelow(accept);
    return found;
}

void Codec<Event<>>::Read(Event<>& value, const Data& data, const ReadContext& context) {
    if (!data.IsList())
        return Bind(value, data, context);
    for (const Data& item : data.Items())
        Bind(value, item, context);
}

}
