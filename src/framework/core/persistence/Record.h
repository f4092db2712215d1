#pragma once

#include "platform/files/Files.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

/// \file
/// Save records as MessagePack. A record lists its fields once, in their stored order, and is written as an array:
///
///     struct CurrencyData {
///         std::string key;
///         double ammount = 0;
///         auto Fields() { return std::tie(key, ammount); }
///     };
///
/// A field is a bool, an integer, an enumeration, a float, a double, a string, a record, or a vector or optional of
/// these. An empty optional is nil; nil in place of a plain string, vector or record reads as a blank one. On reading,
/// elements beyond the known fields are skipped, and fields beyond the stored elements are blank (0, false, empty)
/// whatever their initialisers say. A type with a layout of its own has `void Write(RecordWriter&) const` and
/// `void Read(RecordReader&)` in place of `Fields`.

namespace com::Ostavel::HalcyraFramework::inline Persistence {

template <class T>
concept ListsFields = requires(T record) {
    record.Fields();
};

/// Stored bytes that do not hold the record asked for.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Appends values to a buffer; integers take their shortest form, and a float stays a float even when it is whole.
class RecordWriter {
public:
    template <class T>
    void Write(const T& value) {
        if constexpr (std::same_as<T, bool>)
            WriteBool(value);
        else if constexpr (std::is_enum_v<T>)
            Write(static_cast<std::underlying_type_t<T>>(value));
        else if constexpr (std::signed_integral<T>)
            WriteSigned(value);
        else if constexpr (std::unsigned_integral<T>)
            WriteUnsigned(value);
        else if constexpr (std::floating_point<T>)
            WriteReal(value);
        else if constexpr (std::same_as<T, std::string>)
            WriteString(value);
        else if constexpr (ListsFields<T>)
            // One non-const `Fields` serves both directions; nothing is changed through it here. The lambdas name
            // `this`, since clang cannot tell that a call on it in a generic lambda uses the capture.
            std::apply([this](const auto&... fields) { this->WriteArrayOf(fields...); },
                       const_cast<T&>(value).Fields());
        else
            value.Write(*this);
    }

    template <class T>
    void Write(const std::optional<T>& value) {
        value ? Write(*value) : WriteNil();
    }

    template <class T>
    void Write(const std::vector<T>& elements) {
        WriteArrayHeader(elements.size());
        for (const T& element : elements)
            Write(element);
    }

    template <class... T>
    void WriteArrayOf(const T&... elements) {
        WriteArrayHeader(sizeof...(elements));
        (Write(elements), ...);
    }

    /// For a type with a layout of its own: an array of `count` values follows.
    void WriteArrayHeader(std::size_t count);

    Bytes Take() { return std::move(_bytes); }

private:
    void WriteNil();
    void WriteBool(bool value);
    void WriteSigned(std::int64_t value);
    void WriteUnsigned(std::uint64_t value);
    void WriteReal(float value);
    void WriteReal(double value);
    void WriteString(std::string_view value);

    Bytes _bytes;
};

/// Takes values off the front of untrusted bytes. A wrong type, a number out of range or a truncation throws
/// `RecordError`; memory and stack use never depend on what the bytes merely claim.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : _rest(bytes) {}

    template <class T>
    void Read(T& value) {
        if constexpr (std::same_as<T, bool>) {
            value = ReadBool();
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Read<std::underlying_type_t<T>>());
        } else if constexpr (std::integral<T>) {
            const std::int64_t wide = ReadInteger();
            if (!std::in_range<T>(wide))
                throw RecordError("an integer is out of range");
            value = static_cast<T>(wide);
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<T>(ReadReal());
        } else if constexpr (std::same_as<T, std::string>) {
            value = SkipNil() ? std::string() : ReadString();
        } else if constexpr (ListsFields<T>) {
            std::apply([this](auto&... fields) { this->ReadArrayOf(fields...); }, value.Fields());
        } else {
            value.Read(*this);
        }
    }

    template <class T>
    void Read(std::optional<T>& value) {
        value.reset();
        if (!SkipNil())
            Read(value.emplace());
    }

    /// For a type with a layout of its own: the number of values in the array that follows. Nil counts as an empty
    /// array. A count is what the bytes claim, so nothing is to be reserved for it.
    std::size_t ReadArrayHeader();

    template <class T>
    void Read(std::vector<T>& elements) {
        elements.clear();
        for (std::size_t left = ReadArrayHeader(); left > 0; --left)
            elements.push_back(Read<T>());
    }

    template <class T>
    T Read() {
        T value{};
        Read(value);
        return value;
    }

    template <class... T>
    void ReadArrayOf(T&... elements) {
        const std::size_t stored = ReadArrayHeader();
        std::size_t index = 0;
        ((index++ < stored ? Read(elements) : Blank(elements)), ...);
        if (stored > index)
            Skip(stored - index);
    }

private:
    template <class T>
    static void Blank(T& value) {
        if constexpr (ListsFields<T>)
            std::apply([](auto&... fields) { (Blank(fields), ...); }, value.Fields());
        else
            value = T{};
    }

    bool SkipNil();
    void Skip(std::size_t values);
    bool ReadBool();
    std::int64_t ReadInteger();
    double ReadReal();
    std::string ReadString();

    std::string_view _rest;
};

template <class T>
Bytes EncodeRecord(const T& record) {
    RecordWriter writer;
    writer.Write(record);
    return writer.Take();
}

/// Reads the record at the start of `bytes` and ignores what follows it. Nil gives none.
template <class T>
std::optional<T> DecodeRecord(std::string_view bytes) {
    return RecordReader(bytes).Read<std::optional<T>>();
}

}
