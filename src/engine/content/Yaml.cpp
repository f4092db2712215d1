/*
 * Turns YAML text into a Data tree by listening to the events of yaml-cpp's parser. Containers
 * that are still being read lie on a stack, and each finished value goes through Add, which puts
 * it into the innermost open container or, when none is open, makes it the result. Values carry
 * the file and line where they were written, so that later complaints can point there.
 */
#include "engine/content/Data.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

namespace com::Ostavel {
namespace {

// Nothing is erased and a set's nodes never move, so the pointer outlives the parse and values can
// keep it as their origin.
const std::string* KeepName(std::string_view file) {
    static std::set<std::string, std::less<>> names;
    return &*names.emplace(file).first;
}

// Bare 12 and 1e3 become numbers. 12px stops short of the end, and inf parses but is not finite,
// so both stay text.
Data PlainScalar(const std::string& text) {
    if (text == "true" || text == "false")
        return Data::Bool(text == "true");
    double number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    const bool isNumber = parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(number);
    return isNumber ? Data::Number(text) : Data::Text(text);
}

/// Builds Data straight from the parser's events; the library's own tree would cost as much again.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(const std::string* file) : _file(file) {}

    Data TakeResult() { return std::move(_result); }

private:
    struct Open {
        Data container;
        YAML::anchor_t anchor;
        // A key that still waits for its value; empty when the next value is a key.
        std::optional<std::string> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Located({}, mark), anchor); }
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(_anchors[anchor], YAML::NullAnchor); }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // The parser gives the tag "?" to unquoted scalars, so 12 is a number while "12" in quotes
        // stays text.
        Add(Located(tag == "?" ? PlainScalar(text) : Data::Text(text), mark), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Located(Data::List(), mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Located(Data::Map(), mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Data Located(Data value, const YAML::Mark& mark) const {
        // Marks count lines from 0.
        value.SetOrigin(_file, mark.line + 1);
        return value;
    }

    void Close() {
        // Taken off the stack first, so that Add sees the parent as the innermost container.
        Open closed = std::move(_open.back());
        _open.pop_back();
        Add(std::move(closed.container), closed.anchor);
    }

    // A map's keys and values arrive here in turn. For `a: 1` the first call keeps "a" as the
    // parent's key; the second pairs it with 1 and empties the key again.
    void Add(Data value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor)
            _anchors[anchor] = value;
        if (_open.empty()) {
            _result = std::move(value);
            return;
        }
        Open& parent = _open.back();
        if (parent.container.IsList()) {
            parent.container.Items().push_back(std::move(value));
        } else if (parent.key) {
            parent.container.Entries().push_back({*std::exchange(parent.key, std::nullopt), std::move(value)});
        } else {
            // Checked on the key, whose origin is the line of the repetition.
            if (parent.container.Find(value.AsText()))
                value.Fail(fmt::format("\"{}\" is written twice", value.AsText()));
            parent.key = value.AsText();
        }
    }

    const std::string* _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Data> _anchors;
    Data _result;
};

}

Data Yaml::Parse(const std::string& text, std::string_view file) {
    std::istringstream stream(text);
    TreeBuilder builder(KeepName(file));
    try {
        // Only the first document is read.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return builder.TakeResult();
}

}
