/*
 * Builds, reads and edits one tagged value: a scalar keeps its text in _text, a list its elements
 * in _items, a map its pairs in _entries. The typed readers check the kind through Expect, and a
 * mismatch ends in Fail, which throws DataError with the file and line if an origin was set. Find
 * and Remove skip that check, so on another kind they simply meet no entries.
 */
#include "engine/content/Data.h"

#include "engine/core/Math.h"

#include <charconv>
#include <fmt/format.h>
#include <utility>

namespace com::Ostavel {

Data::Data(Kind kind, std::string text) : _kind(kind), _text(std::move(text)) {}

Data Data::Bool(bool value) {
    return Data(Kind::Bool, value ? "true" : "false");
}

Data Data::Number(std::string digits) {
    Data number(Kind::Number, std::move(digits));
    // from_chars leaves its target untouched when it fails, so _number then stays 0 while the text
    // is kept.
    std::from_chars(number._text.data(), number._text.data() + number._text.size(), number._number);
    return number;
}

Data Data::Number(double value) {
    // fmt writes the shortest text that reads back as the same double, so 0.1 is kept as "0.1".
    return Number(fmt::to_string(value));
}

Data Data::Text(std::string text) {
    return Data(Kind::Text, std::move(text));
}

Data Data::List() {
    return Data(Kind::List);
}

Data Data::Map() {
    return Data(Kind::Map);
}

void Data::Expect(Kind kind, std::string_view what) const {
    if (_kind != kind)
        Fail(_text.empty() ? fmt::format("expected {}", what) : fmt::format("expected {}, not \"{}\"", what, _text));
}

bool Data::AsBool() const {
    Expect(Kind::Bool, "true or false");
    return _text == "true";
}

double Data::AsDouble() const {
    Expect(Kind::Number, "a number");
    return _number;
}

std::int64_t Data::AsInteger(std::int64_t min, std::int64_t max) const {
    Expect(Kind::Number, "a whole number");
    std::int64_t value = 0;
    const char* end = _text.data() + _text.size();
    // The text is tried first because a double cannot hold every 64-bit integer: 9007199254740993
    // would become 9007199254740992. The parse must also reach the end, so "1e3" stops at the e
    // and goes on to the double, where 1000 counts as whole; 1.5 equals no integer and is refused.
    const auto parsed = std::from_chars(_text.data(), end, value);
    bool isWhole = parsed.ec == std::errc() && parsed.ptr == end;
    if (!isWhole) {
        value = Saturate<std::int64_t>(_number);
        isWhole = static_cast<double>(value) == _number;
    }
    if (!isWhole || value < min || value > max)
        Fail(fmt::format("expected a whole number from {} to {}, not {}", min, max, _text));
    return value;
}

const std::string& Data::AsText() const {
    if (_kind != Kind::Bool && _kind != Kind::Number)
        Expect(Kind::Text, "a text");
    return _text;
}

const std::vector<Data>& Data::Items() const {
    Expect(Kind::List, "a list");
    return _items;
}

std::vector<Data>& Data::Items() {
    Expect(Kind::List, "a list");
    return _items;
}

const std::vector<Data::Entry>& Data::Entries() const {
    Expect(Kind::Map, "a map");
    return _entries;
}

std::vector<Data::Entry>& Data::Entries() {
    Expect(Kind::Map, "a map");
    return _entries;
}

const Data* Data::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    return found == _entries.end() ? nullptr : &found->value;
}

Data* Data::Find(std::string_view key) {
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

const Data& Data::At(std::string_view key) const {
    const Data* value = Find(key);
    if (!value)
        Fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

Data& Data::Set(std::string_view key, Data value) {
    // A present key keeps its place in the order, but its value is replaced whole, origin
    // included. A new key goes last, and Entries() throws there if this is no map. The returned
    // reference lasts until the entries next grow or shift.
    if (Data* present = Find(key))
        return *present = std::move(value);
    return Entries().emplace_back(Entry{std::string(key), std::move(value)}).value;
}

void Data::Remove(std::string_view key) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.key == key; });
}

void Data::SetOrigin(const std::string* file, int line) {
    _file = file;
    _line = line;
}

void Data::Fail(std::string_view message) const {
    throw DataError(_file ? fmt::format("{}:{}: {}", *_file, _line, message) : std::string(message));
}

}
