#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/core/Diagnostics.h"

namespace com::Ostavel {

template <class T>
const TypeInfo& InfoOf();

/// What a class's `static void Describe(Type<T>& type)` fills in: the one list of what content may set and call.
/// Names are string literals. A class that adds nothing needs no Describe of its own.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Takes over a base class's fields and actions.
    template <class Base>
    Type& Extends() {
        _info._bases.push_back(
            {&InfoOf<Base>(), [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); }});
        return *this;
    }

    /// A value keeps its initial value when left out; a handle, asset or prefab must be given (`~` for none).
    template <class Value, class Owner>
    Type& Field(std::string_view name, Value Owner::*member) {
        Add<MemberField<Value>>(name, member).required = requires {
            Codec<Value>::Required;
        };
        return *this;
    }
    /// A handle, asset or prefab that may be left out.
    template <class Value, class Owner>
    Type& Optional(std::string_view name, Value Owner::*member) {
        Add<MemberField<Value>>(name, member);
        return *this;
    }
    /// A handle that, when left out, is the scene's component of that class, or null when the scene has none.
    template <class Value, class Owner>
    Type& FromScene(std::string_view name, Value Owner::*member) {
        Add<SceneField<Value>>(name, member);
        return *this;
    }
    /// A component's field that is written directly on its node, as `press:` is for a button.
    template <class Value, class Owner>
    Type& NodeKey(std::string_view name, Value Owner::*member) {
        Add<MemberField<Value>>(name, member).onNode = true;
        return *this;
    }
    /// A field that is set through a function.
    template <class Argument, class Owner>
    Type& Property(std::string_view name, void (Owner::*setter)(Argument)) {
        Add<SetterField<Argument>>(name, setter);
        return *this;
    }

    /// An operation that an authored event can call, with at most one argument.
    template <class Result, class Owner, class... Argument>
    Type& Action(std::string_view name, Result (Owner::*method)(Argument...)) {
        return AddAction<Argument...>(name, method);
    }
    template <class Result, class Owner, class... Argument>
    Type& Action(std::string_view name, Result (Owner::*method)(Argument...) const) {
        return AddAction<Argument...>(name, method);
    }

private:
    template <class Value>
    struct MemberField : TypeInfo::Field {
        explicit MemberField(Value T::*member) : member(member) {}

        void Read(void* object, const Data& data, const ReadContext& context) const override {
            Codec<Value>::Read(static_cast<T*>(object)->*member, data, context);
        }
        Data Write([[maybe_unused]] const void* object) const override {
            if constexpr (Writable<Value>)
                return Codec<Value>::Write(static_cast<const T*>(object)->*member);
            else
                return {};
        }

        Value T::*member;
    };

    template <class Value>
    struct SceneField : MemberField<Value> {
        using MemberField<Value>::MemberField;

        void Supply(void* object, const ReadContext& context) const override {
            Codec<Value>::FindInScene(static_cast<T*>(object)->*this->member, context);
        }
    };

    template <class Argument>
    struct SetterField : TypeInfo::Field {
        explicit SetterField(void (T::*setter)(Argument)) : setter(setter) {}

        void Read(void* object, const Data& data, const ReadContext& context) const override {
            (static_cast<T*>(object)->*setter)(Ostavel::Read<std::remove_cvref_t<Argument>>(data, context));
        }

        void (T::*setter)(Argument);
    };

    template <class Method, class... Argument>
    struct MethodAction : TypeInfo::Action {
        static_assert(sizeof...(Argument) <= 1);

        explicit MethodAction(Method method) : method(method) {}

        void Call(void* object, [[maybe_unused]] const Data& argument) const override {
            (static_cast<T*>(object)->*method)(Ostavel::Read<std::remove_cvref_t<Argument>>(argument)...);
        }
        void Check(const Data& argument) const override {
            if (sizeof...(Argument) == 0 && !argument.IsNull())
                argument.Fail("this action takes no argument");
            (Ostavel::Read<std::remove_cvref_t<Argument>>(argument), ...);
        }

        Method method;
    };

    template <class Kind, class Member>
    TypeInfo::Field& Add(std::string_view name, Member member) {
        TypeInfo::Field& field = *_info._fields.emplace_back(Make<TypeInfo::Field, Kind>(member));
        field.name = name;
        return field;
    }

    template <class... Argument, class Method>
    Type& AddAction(std::string_view name, Method method) {
        _info._actions.emplace_back(Make<TypeInfo::Action, MethodAction<Method, Argument...>>(method))->name = name;
        return *this;
    }

    /// Unlike make_unique, instantiates no smart pointer for `Kind`; over thousands of fields that is minutes of build.
    template <class Base, class Kind, class Member>
    static std::unique_ptr<Base> Make(Member member) {
        return std::unique_ptr<Base>(static_cast<Base*>(new Kind(member)));
    }

    TypeInfo& _info;
};

template <class T, class Describer>
TypeInfo BuildInfo(void (*describe)(Type<Describer>&)) {
    TypeInfo info;
    Type<T> type(info);
    if constexpr (std::is_same_v<T, Describer>)
        describe(type);
    else
        type.template Extends<Describer>();
    return info;
}

template <class T>
const TypeInfo& InfoOf() {
    static const TypeInfo info = BuildInfo<T>(&T::Describe);
    return info;
}

template <class T>
void Types::Register(std::string name) {
    RegisteredType type{std::move(name), &InfoOf<T>, nullptr,
                        [](Object* object) -> void* { return dynamic_cast<T*>(object); }};
    if constexpr (std::is_default_constructible_v<T>)
        type.create = [] { return std::unique_ptr<Object>(static_cast<Object*>(new T())); };
    Add(std::move(type));
}

template <class... T>
void Types::Register() {
    (Register<T>(Diagnostics::NameOf(typeid(T))), ...);
}

/// Any class with a Describe can be a field by value: `{field: value, ...}`.
template <class T>
requires requires {
    &T::Describe;
}
struct Codec<T> {
    static void Read(T& value, const Data& data, const ReadContext& context) {
        InfoOf<T>().Read(&value, data, context);
    }
    static Data Write(const T& value) { return InfoOf<T>().Write(&value); }
};

/// A polymorphic field: `{ClassName: {fields}}`, of any registered Object that is a T. Null when left out.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Data& data, const ReadContext& context) {
        value = nullptr;
        if (data.IsNull())
            return;
        value = std::dynamic_pointer_cast<T>(std::shared_ptr<Object>(Types::ReadObject(data, context)));
        if (!value)
            FailWrongType(data, typeid(T));
    }
};

}
