/*
 * Converts between JSON text and Data. Parse lets nlohmann build a document that keeps the written
 * member order, then ToData copies it recursively; Write goes the other way through Append. Syntax
 * errors and the depth limit both reach the caller as DataError. Parsed values get no origin, so
 * later errors about them carry no file or line.
 */
#include "engine/content/Data.h"

#include <nlohmann/json.hpp>

namespace com::Ostavel {
namespace {

using Document = nlohmann::ordered_json;

constexpr int deepestNesting = 64;

Data ToData(const Document& json) {
    if (json.is_boolean())
        return Data::Bool(json.get<bool>());
    // dump() gives integers digit by digit, so large ones do not pass through a double.
    if (json.is_number())
        return Data::Number(json.dump());
    if (json.is_string())
        return Data::Text(json.get<std::string>());
    if (json.is_array()) {
        Data list = Data::List();
        for (const Document& item : json)
            list.Items().push_back(ToData(item));
        return list;
    }
    if (json.is_object()) {
        Data map = Data::Map();
        for (const auto& entry : json.items())
            map.Entries().push_back({entry.key(), ToData(entry.value())});
        return map;
    }
    return {};
}

std::string Quoted(const std::string& text) {
    // Invalid UTF-8 becomes the replacement character; the default handler would throw instead.
    return Document(text).dump(-1, ' ', false, Document::error_handler_t::replace);
}

void Append(std::string& out, const Data& data) {
    const char* separator = "";
    switch (data.GetKind()) {
    case Data::Kind::Null: out += "null"; break;
    case Data::Kind::Bool: out += data.AsText(); break;
    // JSON has no spelling for infinity or NaN.
    case Data::Kind::Number: out += std::isfinite(data.AsDouble()) ? data.AsText() : "null"; break;
    case Data::Kind::Text: out += Quoted(data.AsText()); break;
    case Data::Kind::List:
        out += '[';
        // The exchange yields "" the first time and "," afterwards, so two items give [1,2] with
        // no trailing comma.
        for (const Data& item : data.Items())
            Append(out += std::exchange(separator, ","), item);
        out += ']';
        break;
    case Data::Kind::Map:
        out += '{';
        for (const auto& [key, value] : data.Entries())
            Append(out += std::exchange(separator, ",") + Quoted(key) + ':', value);
        out += '}';
        break;
    }
}

}

Data Json::Parse(std::string_view text) {
    // The callback runs during parsing, so input that is too deep stops before ToData recurses
    // into it. Returning true keeps the element.
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > deepestNesting)
            throw DataError("JSON is nested too deeply");
        return true;
    };
    try {
        return ToData(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        throw DataError(error.what());
    }
}

std::string Json::Write(const Data& data) {
    std::string text;
    Append(text, data);
    return text;
}

}
