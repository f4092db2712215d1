/*
 * Parses an SVG sheet with Expat and turns its nested sprites into checked cells. ReadElements
 * collects the attributes of the root and its direct children as text, ReadCell converts and
 * checks one child against the root's size, and ReadSheet compares each new cell with those
 * accepted before it. The first problem throws, so a caller gets either a complete list or none.
 */
#include "Sheet.h"

#include <expat.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace com::Ostavel::Atlas {
namespace {

constexpr float LargestSide = 2040;

/// The root of a sheet, or one of its sprites.
struct Element {
    // File and line as "file:line", kept because the parser is gone by the time the attributes are
    // checked.
    std::string place;
    std::map<std::string, std::string> attributes;

    [[noreturn]] void Fail(const std::string& problem) const { throw std::runtime_error(place + ": " + problem); }

    // The fallback passes the same test as a written value, so a missing attribute fails too if
    // its fallback is not one word.
    std::string Word(const std::string& name, const std::string& otherwise) const {
        const auto found = attributes.find(name);
        const std::string word = found == attributes.end() ? otherwise : found->second;
        if (word.empty() || word.find_first_of(" \t\n") != std::string::npos)
            Fail("'" + name + "' must be one word");
        return word;
    }

    template <std::size_t Count>
    std::array<float, Count> Numbers(const std::string& name, std::array<float, Count> numbers) const {
        // A missing attribute keeps the numbers passed in, while one that is present must supply
        // all of them.
        const auto found = attributes.find(name);
        if (found == attributes.end())
            return numbers;
        std::istringstream text(found->second);
        for (float& number : numbers)
            text >> number;
        // The text must end after the last number: for a single number, "10px" leaves "px" and "10
        // 20" leaves "20", and both fail. Too few numbers put the stream in a failed state.
        if (std::string rest; !text || text >> rest)
            Fail("'" + name + "' must be " + std::to_string(Count) + " plain number(s)");
        return numbers;
    }

    float Number(const std::string& name, float otherwise = 0) const { return Numbers<1>(name, {otherwise})[0]; }
};

/// The root first, then its sprites.
std::vector<Element> ReadElements(const std::filesystem::path& file) {
    struct Reader {
        std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser;
        std::string file;
        std::vector<Element> elements;
        int depth = 0;

        std::string Place() const { return file + ":" + std::to_string(XML_GetCurrentLineNumber(parser.get())); }
    } reader{{XML_ParserCreate(nullptr), XML_ParserFree}, file.string(), {}};

    XML_SetUserData(reader.parser.get(), &reader);
    XML_SetElementHandler(
        reader.parser.get(),
        [](void* data, const char* name, const char** attributes) {
            auto& self = *static_cast<Reader*>(data);
            // The depth must be raised before the name is tested, since the end handler lowers it
            // for every element. The root sees 0 and its children 1; anything deeper is skipped,
            // even an svg inside a group.
            if (self.depth++ > 1 || std::string_view(name) != "svg")
                return;
            Element& element = self.elements.emplace_back(Element{self.Place(), {}});
            // Expat passes names and values in turn up to a null pointer, and they last only for
            // this call, so they are copied.
            for (; *attributes; attributes += 2)
                element.attributes[attributes[0]] = attributes[1];
        },
        [](void* data, const char*) { --static_cast<Reader*>(data)->depth; });

    const std::string text = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
    // The whole text goes in as the final piece, so a document that is cut short is an error. A
    // file that cannot be opened reads as empty and fails here too.
    if (XML_Parse(reader.parser.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK)
        throw std::runtime_error(reader.Place() + ": " + XML_ErrorString(XML_GetErrorCode(reader.parser.get())));
    // A member of a local object is not moved on return by itself; without the move the list would
    // be copied.
    return std::move(reader.elements);
}

Cell ReadCell(const Element& element, const Element& root, const std::string& sheet) {
    Cell cell{{}, element.Number("x"), element.Number("y"), element.Number("data-scale", 1)};
    AtlasEntry& entry = cell.entry;
    entry.name = sheet + "/" + element.Word("id", "");
    entry.inlineName = element.Word("data-inline", entry.inlineName);
    entry.size = {element.Number("width"), element.Number("height")};
    entry.pivot = element.Numbers("data-pivot", entry.pivot);
    entry.border = element.Numbers("data-border", entry.border);

    const auto [width, height] = entry.size;
    if (width < 1 || height < 1 || cell.scale <= 0)
        element.Fail("a sprite needs a width, a height and a scale above 0");
    // The limit is on stored pixels, not units: 1020 units at scale 2 just fit.
    if (std::max(width, height) * cell.scale > LargestSide)
        element.Fail("the sprite is too large; lower its data-scale or tile it");
    // The root's width and height count as 0 when missing, which rejects every sprite.
    if (cell.x < 0 || cell.y < 0 || cell.x + width > root.Number("width") || cell.y + height > root.Number("height"))
        element.Fail("the sprite reaches outside its sheet");
    if (entry.border[0] + entry.border[2] > width || entry.border[1] + entry.border[3] > height)
        element.Fail("the borders are larger than the sprite");
    return cell;
}

// The comparisons are strict, so sprites that merely share an edge do not overlap: one from 0 to
// 10 may sit beside one starting at 10.
bool Overlap(const Cell& a, const Cell& b) {
    return a.x < b.x + b.entry.size[0] && b.x < a.x + a.entry.size[0] && a.y < b.y + b.entry.size[1] &&
           b.y < a.y + a.entry.size[1];
}

} // namespace

std::vector<Cell> ReadSheet(const std::filesystem::path& file) {
    const std::vector<Element> elements = ReadElements(file);
    std::vector<Cell> cells;
    for (std::size_t i = 1; i < elements.size(); ++i) {
        Cell cell = ReadCell(elements[i], elements[0], file.stem());
        // The error names the line of the later sprite of the two.
        for (const Cell& other : cells) {
            if (other.entry.name == cell.entry.name)
                elements[i].Fail("there is already a sprite named " + cell.entry.name);
            if (Overlap(cell, other))
                elements[i].Fail("the sprite overlaps " + other.entry.name);
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

} // namespace com::Ostavel::Atlas
