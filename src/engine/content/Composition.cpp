/*
 * Turns an authored definition into a plain tree. Apply lays the given arguments over the `params`
 * defaults, fills them into a copy of the body and hands that to Expand. For a `use`, Expand calls
 * Apply on the named definition, and Patch then lays the node's own fields over the result, so the
 * using side wins. New children pass through Expand as well, and one depth counter bounds the
 * whole recursion. Sources are copied before they are changed, because definitions keep them for
 * later uses.
 */
#include "engine/content/Composition.h"

#include "engine/content/TypeInfo.h"

#include <fmt/format.h>

namespace com::Ostavel {
namespace {

constexpr int deepestUse = 32;

bool IsMandatory(const Data& parameter) {
    return parameter.IsText() && parameter.AsText() == "required";
}

Data EmptyMapAt(const Data& place) {
    Data map = Data::Map();
    map.CopyOrigin(place);
    return map;
}

void SubstituteInText(Data& data, const Data& arguments) {
    std::string text = data.AsText();
    // A text that is just "$name" becomes the argument itself, so it can turn into a map, a list
    // or a number. Without such a parameter it stays as text.
    if (text.starts_with('$') && arguments.Find(text.substr(1))) {
        data = arguments.At(text.substr(1));
        return;
    }
    // "a${x}b" with x = 12: start is 1 and end is 4, the text becomes "a12b" and start moves to 3.
    // Skipping the inserted value keeps a "${" inside it from being expanded again.
    for (size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
        const size_t end = text.find('}', start);
        // A "${" that is never closed fails in the same way as an unknown name.
        const Data* value =
            end == std::string::npos ? nullptr : arguments.Find(text.substr(start + 2, end - start - 2));
        if (!value)
            data.Fail(fmt::format("unknown parameter in \"{}\"", text));
        text.replace(start, end + 1 - start, value->AsText());
        start += value->AsText().size();
    }
    Data replaced = Data::Text(std::move(text));
    replaced.CopyOrigin(data);
    data = std::move(replaced);
}

// Walks values, not map keys. An argument put in whole is not searched again for parameters.
void Substitute(Data& data, const Data& arguments) {
    if (data.IsList()) {
        for (Data& item : data.Items())
            Substitute(item, arguments);
    } else if (data.IsMap()) {
        for (Data::Entry& entry : data.Entries())
            Substitute(entry.value, arguments);
    } else if (data.IsText() && data.AsText().find('$') != std::string::npos) {
        SubstituteInText(data, arguments);
    }
}

/// A polymorphic value is replaced, not merged, by one of another class.
bool ChangesClass(const Data& target, const Data& patch) {
    return target.Entries().size() == 1 && patch.Entries().size() == 1 && IsTypeKey(patch.Entries().front().key) &&
           IsTypeKey(target.Entries().front().key) && patch.Entries().front().key != target.Entries().front().key;
}

void MergeValue(Data& target, std::string_view key, const Data& patch) {
    Data* present = target.Find(key);
    // The IsMap tests come first because ChangesClass reads the entries of both. Lists and scalars
    // are replaced whole; {a: 1, b: 2} patched with {b: 3} gives {a: 1, b: 3}.
    if (!present || !present->IsMap() || !patch.IsMap() || ChangesClass(*present, patch)) {
        target.Set(key, patch);
        return;
    }
    for (const auto& [innerKey, value] : patch.Entries())
        MergeValue(*present, innerKey, value);
}

class Composer {
public:
    explicit Composer(Definition::Kind kind) : _kind(kind) {}

    /// A whole definition, given the `with` of the place that uses it.
    Data Apply(const Data& source, const Data* with, const Data& place) {
        Data arguments = source.Find("params") ? source.At("params") : Data::Map();
        if (with) {
            for (const auto& [name, value] : with->Entries()) {
                if (!arguments.Find(name))
                    value.Fail(fmt::format("unknown parameter \"{}\"", name));
                arguments.Set(name, value);
            }
        }
        // Checked after the overlay, so that a given argument has already displaced the marker of
        // a mandatory parameter.
        for (const auto& [name, value] : arguments.Entries()) {
            if (IsMandatory(value))
                place.Fail(fmt::format("the parameter \"{}\" is missing", name));
        }

        Data body = source;
        body.Remove("params");
        // Must come before Expand: `use`, `with` and child patches may hold parameters of this
        // definition, and the used one has to receive their values.
        Substitute(body, arguments);
        return Expand(body);
    }

private:
    Data Expand(const Data& node) {
        Data result = EmptyMapAt(node);
        if (const Data* use = node.Find("use")) {
            // Counts uses nested in one another, also through children. 32 levels pass and the
            // next one fails, which ends a cycle before the stack does.
            if (++_depth > deepestUse)
                use->Fail("this definition uses itself");
            Definition& used = Content::Get(_kind, *use);
            used.MarkUsed();
            result = Apply(used.Source(), node.Find("with"), *use);
            // An alias names the used definition itself, so it is not inherited. The node's own
            // alias arrives with Patch.
            result.Remove("alias");
            --_depth;
        }
        // Runs without a `use` too, on an empty map, so that children are expanded and nulls
        // handled either way.
        Patch(result, node);
        return result;
    }

    void Patch(Data& target, const Data& patch) {
        for (const auto& [key, value] : patch.Entries()) {
            if (key == "with" && !patch.Find("use"))
                value.Fail("\"with\" needs a \"use\" beside it");
            else if (key == "use" || key == "with" || key == "before")
                continue;
            else if (value.IsNull())
                Withdraw(target, key, value);
            else if (key == "children")
                PatchChildren(target, value);
            else
                MergeValue(target, key, value);
        }
    }

    static void Withdraw(Data& target, const std::string& key, const Data& place) {
        if (IsTypeKey(key) && !target.Find(key))
            place.Fail(fmt::format("there is no {0} to remove; to add one, write \"{0}: {{}}\"", key));
        target.Remove(key);
    }

    void PatchChildren(Data& target, const Data& patches) {
        for (const auto& [path, patch] : patches.Entries()) {
            // Each path is walked from the target again. For "a/b/c" the loop steps into a, then
            // b, and leaves "c" as the name to patch; a and b must already exist.
            Data* children = &ChildrenOf(target);
            std::string_view name = path;
            for (size_t slash; (slash = name.find('/')) != std::string::npos; name.remove_prefix(slash + 1)) {
                Data* parent = children->Find(name.substr(0, slash));
                if (!parent)
                    patch.Fail(fmt::format("\"{}\" has no \"{}\" to go under", path, name.substr(0, slash)));
                children = &ChildrenOf(*parent);
            }

            if (patch.IsNull()) {
                children->Remove(name);
                continue;
            }
            // A patch with its own `use` replaces the inherited child instead of being merged into
            // it.
            if (Data* inherited = children->Find(name); inherited && !patch.Find("use"))
                Patch(*inherited, patch);
            else
                children->Set(name, Expand(patch));
            if (const Data* sibling = patch.Find("before"))
                MoveBefore(*children, name, *sibling);
        }
    }

    static Data& ChildrenOf(Data& node) {
        Data* children = node.Find("children");
        return children ? *children : node.Set("children", EmptyMapAt(node));
    }

    static void MoveBefore(Data& children, std::string_view name, const Data& sibling) {
        // The name must be present. The entry is taken out before the sibling is looked up, since
        // removal shifts positions: c before a turns [a, b, c] into [c, a, b].
        Data::Entry moved{std::string(name), std::move(*children.Find(name))};
        children.Remove(name);
        auto& entries = children.Entries();
        const auto place = std::ranges::find(entries, sibling.AsText(), &Data::Entry::key);
        if (place == entries.end())
            sibling.Fail(fmt::format("there is no sibling \"{}\"", sibling.AsText()));
        entries.insert(place, std::move(moved));
    }

    Definition::Kind _kind;
    int _depth = 0;
};

}

Data Compose(Definition::Kind kind, const Data& source) {
    return Composer(kind).Apply(source, nullptr, source);
}

bool NeedsArguments(const Data& source) {
    const Data* parameters = source.Find("params");
    return parameters && std::ranges::any_of(parameters->Entries(), IsMandatory, &Data::Entry::value);
}

}
