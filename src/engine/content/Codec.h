#pragma once

#include "engine/content/Data.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

#include <array>
#include <map>
#include <optional>
#include <span>

namespace com::Ostavel {

class Node;

/// What a value is being read for.
struct ReadContext {
    /// The node whose component is being read; paths start here.
    Node* node = nullptr;
    /// The root of the template being built; paths look no further out.
    Node* root = nullptr;
    /// For documents from outside: unknown keys are skipped, and null leaves a field at its default.
    bool lenient = false;
};

/// How a field of type T is authored. Specialise it with
///     static void Read(T& value, const Data& data, const ReadContext& context);
///     static Data Write(const T& value);        // only if it goes into JSON
///     static constexpr bool Required = true;    // only if leaving the field out is a mistake
template <class T>
struct Codec;

template <class T>
concept Writable = requires(const T& value) {
    Codec<T>::Write(value);
};

template <class T>
T Read(const Data& data, const ReadContext& context = {}) {
    T value{};
    Codec<T>::Read(value, data, context);
    return value;
}

/// Reads a record from outside JSON. Throws DataError.
template <class T>
T FromJson(std::string_view text) {
    return Read<T>(Json::Parse(text), {.lenient = true});
}

template <class T>
std::string ToJson(const T& value) {
    return Json::Write(Codec<T>::Write(value));
}

template <>
struct Codec<Data> {
    static void Read(Data& value, const Data& data, const ReadContext&) { value = data; }
    static Data Write(const Data& value) { return value; }
};

template <>
struct Codec<bool> {
    static void Read(bool& value, const Data& data, const ReadContext&) { value = data.AsBool(); }
    static Data Write(bool value) { return Data::Bool(value); }
};

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Data& data, const ReadContext&) {
        constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(data.AsInteger(std::numeric_limits<T>::min(), max));
    }
    static Data Write(T value) { return Data::Number(std::to_string(value)); }
};

template <>
struct Codec<float> {
    static void Read(float& value, const Data& data, const ReadContext&) { value = data.AsFloat(); }
    static Data Write(float value);
};

template <>
struct Codec<double> {
    static void Read(double& value, const Data& data, const ReadContext&) { value = data.AsDouble(); }
    static Data Write(double value) { return Data::Number(value); }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const Data& data, const ReadContext&) { value = data.AsText(); }
    static Data Write(const std::string& value) { return Data::Text(value); }
};

/// `[x, y]`, or one number for both.
template <>
struct Codec<Vector2> {
    static void Read(Vector2& value, const Data& data, const ReadContext&);
};

/// `[left, bottom, right, top]`.
template <>
struct Codec<Rect> {
    static void Read(Rect& value, const Data& data, const ReadContext&);
};

/// `"#rrggbb"`, `"#rrggbbaa"`, `[r, g, b]` or `[r, g, b, a]`.
template <>
struct Codec<Color> {
    static void Read(Color& value, const Data& data, const ReadContext&);
};

/// The index in `names` of the text in `data`.
int ReadChoice(const Data& data, std::span<const std::string_view> names);

/// By member name or by number; written as a number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    using Number = std::underlying_type_t<T>;

    static void Read(T& value, const Data& data, const ReadContext&) {
        value = static_cast<T>(data.IsNumber() ? Ostavel::Read<Number>(data)
                                               : EnumNames<T>::First + ReadChoice(data, EnumNames<T>::All()));
    }
    static Data Write(T value) { return Codec<Number>::Write(static_cast<Number>(value)); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, const ReadContext& context) {
        value.reset();
        if (!data.IsNull())
            Codec<T>::Read(value.emplace(), data, context);
    }
    static Data Write(const std::optional<T>& value) requires Writable<T> {
        return value ? Codec<T>::Write(*value) : Data();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const Data& data, const ReadContext& context) {
        value.clear();
        for (const Data& item : data.Items())
            value.push_back(Ostavel::Read<T>(item, context));
    }
    static Data Write(const std::vector<T>& value) requires Writable<T> {
        Data list = Data::List();
        for (const T& item : value)
            list.Items().push_back(Codec<T>::Write(item));
        return list;
    }
};

template <class T, size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& value, const Data& data, const ReadContext& context) {
        if (data.Items().size() != Size)
            data.Fail("expected a list of " + std::to_string(Size));
        for (size_t i = 0; i < Size; ++i)
            Codec<T>::Read(value[i], data.Items()[i], context);
    }
};

/// A map's key as a value of its own, so that it can be read as a number, a member or an asset.
Data KeyOf(const Data::Entry& entry);

/// A map that keeps its authored order.
template <class Key, class T>
struct Codec<std::vector<std::pair<Key, T>>> {
    static void Read(std::vector<std::pair<Key, T>>& value, const Data& data, const ReadContext& context) {
        value.clear();
        for (const Data::Entry& entry : data.Entries())
            value.emplace_back(Ostavel::Read<Key>(KeyOf(entry), context), Ostavel::Read<T>(entry.value, context));
    }
};

template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    static void Read(std::map<Key, T, Order>& value, const Data& data, const ReadContext& context) {
        value.clear();
        for (const Data::Entry& entry : data.Entries())
            Codec<T>::Read(value[Ostavel::Read<Key>(KeyOf(entry), context)], entry.value, context);
    }
};

}
