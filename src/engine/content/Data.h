#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace com::Ostavel {

/// Authored content or an outside document is not what its reader expects. The text names the file and line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed YAML or JSON value that remembers where it was written. Reading it as the wrong kind throws DataError.
class Data {
public:
    enum class Kind : char { Null, Bool, Number, Text, List, Map };
    struct Entry;

    Data() = default;
    static Data Bool(bool value);
    /// `digits` is the number as written, which keeps 64-bit integers exact.
    static Data Number(std::string digits);
    static Data Number(double value);
    static Data Text(std::string text);
    static Data List();
    static Data Map();

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    // Scalars.
    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    /// Refuses fractions and what lies outside `min`..`max`.
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    /// Any scalar, as written.
    const std::string& AsText() const;

    // Lists.
    const std::vector<Data>& Items() const;
    std::vector<Data>& Items();

    // Maps keep their written order.
    const std::vector<Entry>& Entries() const;
    std::vector<Entry>& Entries();
    /// Null when the key is absent or this is no map.
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    /// The key must be there.
    const Data& At(std::string_view key) const;
    Data& Set(std::string_view key, Data value);
    void Remove(std::string_view key);

    // Where it was written. `file` must outlive the value.
    void SetOrigin(const std::string* file, int line);
    bool HasOrigin() const { return _file != nullptr; }
    int Line() const { return _line; }
    void CopyOrigin(const Data& other) { SetOrigin(other._file, other._line); }
    [[noreturn]] void Fail(std::string_view message) const;

private:
    explicit Data(Kind kind, std::string text = {});
    void Expect(Kind kind, std::string_view what) const;

    Kind _kind = Kind::Null;
    int _line = 0;
    const std::string* _file = nullptr;
    double _number = 0;
    std::string _text;
    std::vector<Data> _items;
    std::vector<Entry> _entries;
};

struct Data::Entry {
    std::string key;
    Data value;
};

namespace Yaml {
/// `file` is only the name that errors give.
Data Parse(const std::string& text, std::string_view file);
}

namespace Json {
/// Safe for text from outside: throws DataError for what is malformed or nested too deeply.
Data Parse(std::string_view text);
std::string Write(const Data& data);
}

}
