/*
 * Reads vectors, rectangles, colours and named choices from authored data, and turns map keys into
 * data that other codecs can read. Lists go through the array and vector codecs, which check their
 * items. Code after a call to Data::Fail relies on it not returning.
 */
#include "engine/content/Codec.h"

#include "engine/core/ColorText.h"

#include <charconv>
#include <fmt/format.h>

namespace com::Ostavel {

Data Codec<float>::Write(float value) {
    // Formats as a float, giving the shortest text that reads back the same: 0.1f becomes "0.1",
    // without the extra digits it would show as a double.
    return Data::Number(fmt::to_string(value));
}

void Codec<Vector2>::Read(Vector2& value, const Data& data, const ReadContext&) {
    if (data.IsNumber()) {
        value = {data.AsFloat(), data.AsFloat()};
        return;
    }
    const auto [x, y] = Ostavel::Read<std::array<float, 2>>(data);
    value = {x, y};
}

void Codec<Rect>::Read(Rect& value, const Data& data, const ReadContext&) {
    const auto [left, bottom, right, top] = Ostavel::Read<std::array<float, 4>>(data);
    value = {{left, bottom}, {right, top}};
}

void Codec<Color>::Read(Color& value, const Data& data, const ReadContext&) {
    constexpr std::string_view expected = R"(expected a colour: "#rrggbb", "#rrggbbaa" (in quotes) or [r, g, b, a])";
    if (data.IsList()) {
        // Read as a vector because an array codec accepts only one size; alpha is 1 when left out.
        const auto parts = Ostavel::Read<std::vector<float>>(data);
        if (parts.size() != 3 && parts.size() != 4)
            data.Fail(expected);
        value = {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1};
        return;
    }
    const std::optional<Color> color = data.IsText() ? ParseColor(data.AsText()) : std::nullopt;
    if (!color)
        data.Fail(expected);
    value = *color;
}

int ReadChoice(const Data& data, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, data.AsText());
    // The index counts empty names too, so it still fits the enum: in {"A", "", "C"}, "C" is 2. An
    // empty name itself cannot be chosen.
    if (found != names.end() && !found->empty())
        return static_cast<int>(found - names.begin());
    std::vector<std::string_view> choices(names.begin(), names.end());
    std::erase(choices, "");
    data.Fail(fmt::format("\"{}\" is none of {}", data.AsText(), fmt::join(choices, ", ")));
}

Data KeyOf(const Data::Entry& entry) {
    double number = 0;
    const char* end = entry.key.data() + entry.key.size();
    // The whole key has to parse: "12" becomes a number, while "12px" and "+5" stay text.
    const bool isNumber = !entry.key.empty() && std::from_chars(entry.key.data(), end, number).ptr == end;
    Data key = isNumber ? Data::Number(entry.key) : Data::Text(entry.key);
    // The key is a bare string, so it borrows the origin of its value.
    key.CopyOrigin(entry.value);
    return key;
}

}
