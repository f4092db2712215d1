/*
 * Fills objects from authored data by means of class descriptions, and keeps the registry of
 * classes by name. ReadObject looks up the class, creates the object and hands it to
 * TypeInfo::Read, which walks the fields of the bases and then the class's own. Actions are
 * searched the other way round, so a class's own action hides a base's of the same name. Classes
 * have to be registered before content names them.
 */
#include "engine/content/TypeInfo.h"

#include "engine/core/Diagnostics.h"

#include <fmt/format.h>

namespace com::Ostavel {
namespace {

std::map<std::string, RegisteredType, std::less<>> registered;

}

std::string Object::TypeName() const {
    return Diagnostics::NameOf(typeid(*this));
}

template <class Visit>
void TypeInfo::ForEachField(void* object, const Visit& visit) const {
    // A base part may lie at another address than the whole object, and a void pointer cannot
    // adjust itself, so each step down goes through the base's cast.
    for (const Base& base : _bases)
        base.info->ForEachField(base.cast(object), visit);
    for (const auto& field : _fields)
        visit(*field, object);
}

void TypeInfo::Read(void* object, const Data& data, const ReadContext& context) const {
    size_t known = 0;
    ForEachField(object, [&](const Field& field, void* part) {
        if (field.onNode)
            return;
        const Data* value = data.Find(field.name);
        known += value != nullptr;
        // An explicit null counts as given: it satisfies a required field, leaves the member as it
        // is and does not trigger Supply.
        if (value && !value->IsNull())
            field.Read(part, *value, context);
        else if (!value && field.required && !context.lenient)
            data.Fail(fmt::format("the field \"{}\" is missing", field.name));
        else if (!value)
            field.Supply(part, context);
    });
    // Equal counts mean that each key matched a field, so the names need not be collected; with
    // three entries and two known, one is a stray. Entries() is evaluated first, so data that is
    // no map is refused even in a lenient context.
    if (data.Entries().size() == known || context.lenient)
        return;

    std::vector<std::string_view> names;
    ForEachField(object, [&](const Field& field, void*) {
        if (!field.onNode)
            names.push_back(field.name);
    });
    for (const auto& [key, value] : data.Entries()) {
        if (std::ranges::find(names, key) == names.end())
            value.Fail(fmt::format("unknown field \"{}\"; there are: {}", key, fmt::join(names, ", ")));
    }
}

Data TypeInfo::Write(const void* object) const {
    Data map = Data::Map();
    ForEachField(const_cast<void*>(object),
                 [&](const Field& field, const void* part) { map.Set(field.name, field.Write(part)); });
    return map;
}

bool TypeInfo::ReadNodeKey(void* object, std::string_view key, const Data& data, const ReadContext& context) const {
    bool found = false;
    ForEachField(object, [&](const Field& field, void* part) {
        if (field.onNode && field.name == key) {
            found = true;
            field.Read(part, data, context);
        }
    });
    return found;
}

const TypeInfo::Action* TypeInfo::FindAction(std::string_view name) const {
    for (const auto& action : _actions) {
        if (action->name == name)
            return action.get();
    }
    for (const Base& base : _bases) {
        if (const Action* action = base.info->FindAction(name))
            return action;
    }
    return nullptr;
}

void TypeInfo::CallAction(void* object, std::string_view name, const Data& argument) const {
    // The search is repeated instead of using FindAction, because a found action does not tell
    // which base part of the object it must be called on.
    for (const auto& action : _actions) {
        if (action->name == name)
            return action->Call(object, argument);
    }
    for (const Base& base : _bases) {
        if (base.info->FindAction(name))
            return base.info->CallAction(base.cast(object), name, argument);
    }
}

void Types::Add(RegisteredType type) {
    const RegisteredType* present = Find(type.name);
    // The cast function identifies the class. Registering the same class again under its name
    // passes, and emplace then keeps the first entry.
    if (present && present->cast != type.cast)
        throw std::logic_error("two classes are registered as " + type.name);
    std::string name = type.name;
    registered.emplace(std::move(name), std::move(type));
}

const RegisteredType* Types::Find(std::string_view name) {
    const auto found = registered.find(name);
    return found == registered.end() ? nullptr : &found->second;
}

const RegisteredType& Types::Get(std::string_view name, const Data& where) {
    const RegisteredType* type = Find(name);
    // A class without `create` gets the same error as an unknown name, so callers can use `create`
    // without testing it.
    if (!type || !type->create)
        where.Fail(fmt::format("unknown type \"{}\"", name));
    return *type;
}

std::unique_ptr<Object> Types::ReadObject(const Data& data, const ReadContext& context) {
    if (!data.IsText() && (!data.IsMap() || data.Entries().size() != 1))
        data.Fail("expected {TypeName: {fields}}");
    const RegisteredType& type = Get(data.IsText() ? data.AsText() : data.Entries().front().key, data);
    Data noFields = Data::Map();
    // With the origin copied, a required field missing after a bare class name is still reported
    // at the place where that name was written.
    noFields.CopyOrigin(data);

    std::unique_ptr<Object> object = type.create();
    type.Read(*object, data.IsText() ? noFields : data.Entries().front().value, context);
    return object;
}

bool IsTypeKey(std::string_view key) {
    // Only ASCII capitals count: "Sword" is a type key, while "sword", "_Sword" and an empty key
    // are not.
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

void FailWrongType(const Data& data, const std::type_info& expected) {
    data.Fail(fmt::format("this is no {}", Diagnostics::NameOf(expected)));
}

}
