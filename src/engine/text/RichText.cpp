/*
 * Turns markup into one record per character, with the effects of the open tags already written
 * into it. At a '<' the Parser tries to read a Tag and Apply it; otherwise it takes one code point
 * and Adds it with the present top of every Nested stack. When Apply refuses a tag, its '<'
 * becomes an ordinary character and reading goes on right behind it. PlainText goes the other way
 * and writes the words back as UTF-8.
 */
#include "engine/text/RichText.h"

#include "engine/core/ColorText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace com::Ostavel {
namespace {

constexpr char32_t ReplacementMark = 0xFFFD;
constexpr char32_t SpriteMark = 0xFFFC;
constexpr std::size_t MaxTagLength = 512;
constexpr float MaxLength = 4096;

// Needs a non-empty text and takes at least one byte, so the caller's loop ends. For the bytes C3
// A9 the lead keeps its low five bits, 3, and 3 << 6 | 0x29 gives 0xE9, an "é".
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return ReplacementMark;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = lead & (0x3Fu >> following);
    for (int i = 0; i < following; ++i) {
        // The unexpected byte is left in place, since it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return ReplacementMark;
        code = code << 6 | (text.front() & 0x3Fu);
        text.remove_prefix(1);
    }
    // A value that would have fitted in fewer bytes is rejected: E0 80 80 decodes to 0, which is
    // below 0x800.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    return code < Smallest[following] || code > 0x10FFFF ? ReplacementMark : code;
}

void AppendCodePoint(std::string& text, char32_t code) {
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    constexpr char32_t Lead[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(Lead[following] | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

/// What stands between the angle brackets: `name=value key=value ...`, each value bare or in double quotes.
class Tag {
public:
    // Each round takes at least one character, so odd input ends too. `sprite name="a b"` gives
    // the pairs "sprite" with an empty value and "name" with "a b". The pairs are views into the
    // markup, so a Tag must not outlive it.
    explicit Tag(std::string_view text) {
        while (!text.empty()) {
            const std::string_view key = TakeUntil(text, "= ");
            std::string_view value;
            if (Skip(text, '=')) {
                value = TakeUntil(text, Skip(text, '"') ? "\"" : " ");
                Skip(text, '"');
            }
            Skip(text, ' ');
            _pairs.emplace_back(key, value);
        }
    }

    std::string_view Name() const { return _pairs.empty() ? "" : _pairs.front().first; }
    std::string_view operator[](std::string_view key) const {
        const auto pair = std::ranges::find(_pairs, key, &Pair::first);
        return pair == _pairs.end() ? "" : pair->second;
    }

private:
    using Pair = std::pair<std::string_view, std::string_view>;

    static bool Skip(std::string_view& text, char character) {
        const bool found = text.starts_with(character);
        text.remove_prefix(found ? 1 : 0);
        return found;
    }
    static std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
        const std::string_view taken = text.substr(0, text.find_first_of(stops));
        text.remove_prefix(taken.size());
        return taken;
    }

    std::vector<Pair> _pairs;
};

/// The values of the open tags of one kind.
template <class T>
class Nested {
public:
    explicit Nested(T outermost = {}) : _values{outermost} {}

    const T& Current() const { return _values.back(); }
    /// False for a value that could not be read.
    bool Open(const std::optional<T>& value) {
        if (value)
            _values.push_back(*value);
        return value.has_value();
    }
    // The outermost value is never removed, so Current always has one to return. A stray closing
    // tag still counts as read and so disappears from the text.
    bool Close() {
        if (_values.size() > 1)
            _values.pop_back();
        return true;
    }

private:
    std::vector<T> _values;
};

class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize), _size(fontSize) {}

    RichText Parse(std::string_view markup) {
        while (!markup.empty()) {
            // A second '<' before any '>' makes the first one plain text, so in "a < b <br>" only
            // the last is tried as a tag. A tag must fit in MaxTagLength bytes, brackets included.
            const std::size_t end =
                markup.front() == '<' ? markup.substr(0, MaxTagLength).find_first_of("<>", 1) : std::string_view::npos;
            if (end != std::string_view::npos && markup[end] == '>' && Apply(Tag(markup.substr(1, end - 1))))
                markup.remove_prefix(end + 1);
            else
                Add(TakeCodePoint(markup));
        }
        return std::move(_text);
    }

private:
    struct Strike {
        bool struck = false;
        std::optional<Color> color;
    };

    bool Apply(const Tag& tag) {
        const bool closes = tag.Name().starts_with('/');
        const std::string_view name = tag.Name().substr(closes ? 1 : 0);
        const std::string_view value = tag[name];
        if (name == "color") {
            const std::optional<Color> color = ParseColor(value);
            // Two optionals are nested here: the outer one says that the tag could be read, and
            // the inner one is the value, which is empty while no color tag is open.
            return closes ? _color.Close() : color && _color.Open(std::make_optional(color));
        }
        if (name == "size")
            return closes ? _size.Close() : _size.Open(ReadSize(value));
        if (name == "voffset")
            return closes ? _rise.Close() : _rise.Open(ReadLength(value, _size.Current()));
        if (name == "mspace")
            return closes ? _monospace.Close() : _monospace.Open(ReadLength(value, _size.Current()));
        if (name == "s")
            return closes ? _strike.Close() : _strike.Open(Strike{true, ParseColor(tag["color"])});
        if (name == "link")
            return closes ? _link.Close() : _link.Open(Remember(_text.links, value));
        if (tag.Name() == "br") {
            Add('\n');
            return true;
        }
        if (tag.Name() == "sprite" && !tag["name"].empty()) {
            AddSprite(tag);
            return true;
        }
        return false;
    }

    RichCharacter& Add(char32_t code) {
        RichCharacter& character = _text.characters.emplace_back();
        character.code = code;
        character.size = _size.Current();
        character.rise = _rise.Current();
        character.monospace = _monospace.Current();
        character.color = _color.Current();
        character.struck = _strike.Current().struck;
        character.strikeColor = _strike.Current().color;
        character.link = _link.Current();
        return character;
    }

    void AddSprite(const Tag& tag) {
        // Remember below grows the list of sprites and not the characters, so this reference stays
        // valid to the end.
        RichCharacter& character = Add(SpriteMark);
        character.sprite = Remember(_text.sprites, tag["name"]);
        const std::optional<Color> ownColor = ParseColor(tag["color"]);
        character.tinted = ownColor || tag["tint"] == "1";
        if (ownColor)
            character.color = ownColor;
    }

    static int Remember(std::vector<std::string>& names, std::string_view name) {
        names.emplace_back(name);
        return static_cast<int>(names.size()) - 1;
    }

    /// "20", "1.5em" or "80%".
    static std::optional<float> ReadLength(std::string_view text, float em) {
        float number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        const std::string_view unit(end, text.data() + text.size());
        // A number with anything else behind it, or one that is infinite or out of range, fails,
        // and the tag then shows as written. At an em of 40, "1.5em" gives 60 and "80%" gives 32.
        if (error != std::errc() || !std::isfinite(number) || !(unit.empty() || unit == "em" || unit == "%"))
            return std::nullopt;
        return std::clamp(number * (unit.empty() ? 1 : unit == "em" ? em : em / 100), -MaxLength, MaxLength);
    }

    // Relative sizes refer to the text's base size and not to the open size tag, so 50% inside 50%
    // is still half. Offsets and cell widths go by the present size instead.
    std::optional<float> ReadSize(std::string_view text) const {
        const std::optional<float> size = ReadLength(text, _fontSize);
        return size && *size > 0 ? size : std::nullopt;
    }

    float _fontSize;
    RichText _text;
    Nested<float> _size;
    Nested<float> _rise;
    Nested<float> _monospace;
    Nested<std::optional<Color>> _color;
    Nested<Strike> _strike;
    Nested<int> _link{RichCharacter::None};
};

}

RichText RichText::Parse(std::string_view markup, float fontSize) {
    return Parser(fontSize).Parse(markup);
}

std::string RichText::PlainText() const {
    std::string text;
    bool spaceIsDue = false;
    for (const RichCharacter& character : characters) {
        // A run of blanks is merely noted, and becomes one space when a letter follows, so none
        // stands at either end: "Hi<br> you" gives "Hi you". Sprites are left out without asking
        // for a space.
        if (character.code <= ' ') {
            spaceIsDue = !text.empty();
        } else if (character.sprite == RichCharacter::None) {
            if (std::exchange(spaceIsDue, false))
                text += ' ';
            AppendCodePoint(text, character.code);
        }
    }
    return text;
}

}
