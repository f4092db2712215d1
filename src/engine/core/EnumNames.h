#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace com::Ostavel {

/// The names of a scoped enumeration's members, taken from the compiler. Members must lie from -16 to 79.
template <class Enum>
class EnumNames {
public:
    static constexpr int First = -16;
    static constexpr int Count = 96;

    /// Empty for a value that is no member.
    static std::string_view Of(Enum value) {
        const auto index = static_cast<long long>(value) - First;
        return index >= 0 && index < Count ? All()[index] : std::string_view();
    }

    static std::optional<Enum> Find(std::string_view name) {
        for (int i = 0; i < Count; ++i) {
            if (!name.empty() && All()[i] == name)
                return static_cast<Enum>(First + i);
        }
        return std::nullopt;
    }

    /// Indexed by value less `First`.
    static const std::array<std::string_view, Count>& All() {
        static constexpr auto names = Collect(std::make_integer_sequence<int, Count>());
        return names;
    }

private:
    template <int... Index>
    static constexpr std::array<std::string_view, Count> Collect(std::integer_sequence<int, Index...>) {
        return Split(Spell<static_cast<Enum>(First + Index)...>());
    }

    template <Enum... Values>
    static constexpr const char* Spell() {
        return __PRETTY_FUNCTION__;
    }

    /// The list reads "{(E)-16, ..., E::Member, ...}"; what is no member ends in a number after a bracket.
    static constexpr std::array<std::string_view, Count> Split(std::string_view text) {
        std::array<std::string_view, Count> names;
        size_t start = text.find('{', text.find("Values = ")) + 1;
        for (std::string_view& name : names) {
            size_t end = start;
            size_t word = start;
            for (int depth = 0; depth > 0 || (text[end] != ',' && text[end] != '}'); ++end) {
                depth += (text[end] == '<' || text[end] == '{') - (text[end] == '>' || text[end] == '}');
                if (text[end] == ':' || text[end] == ')')
                    word = end + 1;
            }
            if (text[word - 1] == ':')
                name = text.substr(word, end - word);
            start = end + 1;
        }
        return names;
    }
};

template <class Enum>
std::string_view NameOf(Enum value) {
    return EnumNames<Enum>::Of(value);
}

}
