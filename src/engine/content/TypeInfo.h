#pragma once

#include "engine/content/Codec.h"
#include "engine/content/Object.h"

#include <functional>
#include <memory>

namespace com::Ostavel {

/// A class's authored fields and bindable actions, with the class erased. Type<T> fills it in.
/// Every `void* object` points at an object of exactly the described class.
class TypeInfo {
public:
    struct Field {
        virtual ~Field() = default;
        virtual void Read(void* object, const Data& data, const ReadContext& context) const = 0;
        /// Null when the field's Codec cannot write.
        virtual Data Write(const void*) const { return {}; }
        /// Gives a field that the author left out its value.
        virtual void Supply(void*, const ReadContext&) const {}

        std::string_view name;
        bool required = false;
        /// Written on the node, beside its components, rather than inside the component.
        bool onNode = false;
    };

    struct Action {
        virtual ~Action() = default;
        virtual void Call(void* object, const Data& argument) const = 0;
        /// Throws DataError unless Call would accept the argument.
        virtual void Check(const Data& argument) const = 0;

        std::string_view name;
    };

    /// Reads a map of fields. An unknown key, or a required field left out, is a DataError.
    void Read(void* object, const Data& data, const ReadContext& context) const;
    Data Write(const void* object) const;
    /// False when the class has no such node key.
    bool ReadNodeKey(void* object, std::string_view key, const Data& data, const ReadContext& context) const;

    const Action* FindAction(std::string_view name) const;
    /// The action's name must be one that FindAction knows.
    void CallAction(void* object, std::string_view name, const Data& argument) const;

private:
    template <class T>
    friend class Type;

    struct Base {
        const TypeInfo* info;
        void* (*cast)(void* object);
    };

    /// Calls `visit(field, part of object that holds it)` for the bases' fields and then its own.
    template <class Visit>
    void ForEachField(void* object, const Visit& visit) const;

    std::vector<Base> _bases;
    std::vector<std::unique_ptr<Field>> _fields;
    std::vector<std::unique_ptr<Action>> _actions;
};

/// A class that content can name.
struct RegisteredType {
    std::string name;
    const TypeInfo& (*info)();
    /// Null for an abstract class.
    std::unique_ptr<Object> (*create)();
    /// The object as this class, for TypeInfo; null when it is none.
    void* (*cast)(Object* object);

    void Read(Object& object, const Data& data, const ReadContext& context) const {
        info().Read(cast(&object), data, context);
    }
};

/// The closed list of the classes that content can name.
class Types {
public:
    /// Under their class names. Defined in Type.h.
    template <class... T>
    static void Register();
    template <class T>
    static void Register(std::string name);

    static const RegisteredType* Find(std::string_view name);
    /// A class that can be created; otherwise an error at `where`.
    static const RegisteredType& Get(std::string_view name, const Data& where);

    /// Reads `{ClassName: {fields}}`, or a bare class name, into a new object.
    static std::unique_ptr<Object> ReadObject(const Data& data, const ReadContext& context);

private:
    static void Add(RegisteredType type);
};

/// Keys that begin with a capital name a class; the others are fields.
bool IsTypeKey(std::string_view key);

/// Reports that `data` gave an object that is not of the `expected` class.
[[noreturn]] void FailWrongType(const Data& data, const std::type_info& expected);

}
