/*
 * Stores parsed trees as bytes in one file and gives them back by file name and text hash. The
 * file is a heading followed by name, hash and encoded tree for each entry. The constructor splits
 * it into entries but leaves the trees encoded, and Find decodes one when it is asked for. Keep
 * and KeepOnly change the entries in memory and mark them as changed, and Save writes them out.
 * The Put functions and Reader mirror each other, so a change to one side needs the same change on
 * the other.
 */
#include "engine/content/ContentCache.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace com::Ostavel {
namespace {

#ifndef MIREFOLD_CONTENT_PARSER
#error "the build names the content parser, from the files that make it and this one"
#endif

/// Followed by the parser's name. The parser's name changes with this file, and so with the layout below.
constexpr std::string_view magic = "mirefold content cache ";

// Eight bytes in the byte order of the machine, which Reader::Number copies back the same way.
void PutNumber(std::string& out, std::uint64_t value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

// The length goes first, so the text may contain any byte. "ui" takes 8 + 2 = 10 bytes.
void PutText(std::string& out, std::string_view text) {
    PutNumber(out, text.size());
    out.append(text);
}

void PutTree(std::string& out, const Data& data) {
    // Each node starts with ten bytes: kind, whether it has an origin, and line. The file name of
    // the origin is not stored; Find is given it instead.
    out += static_cast<char>(data.GetKind());
    out += static_cast<char>(data.HasOrigin());
    // Widened with its sign, so that a negative line comes back unchanged.
    PutNumber(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(data.Line())));
    switch (data.GetKind()) {
    case Data::Kind::Null: return;
    case Data::Kind::Bool:
    case Data::Kind::Number:
    case Data::Kind::Text: return PutText(out, data.AsText());
    case Data::Kind::List:
        PutNumber(out, data.Items().size());
        for (const Data& item : data.Items())
            PutTree(out, item);
        return;
    case Data::Kind::Map:
        PutNumber(out, data.Entries().size());
        for (const auto& [key, value] : data.Entries()) {
            PutText(out, key);
            PutTree(out, value);
        }
        return;
    }
}

/// Reads what the functions above wrote, and throws on anything else.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    bool AtEnd() const { return _bytes.empty(); }

    std::uint64_t Number() {
        std::uint64_t value = 0;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
    // A view into the bytes being read; callers copy what they keep.
    std::string_view Text() { return Take(Number()); }

    Data Tree(const std::string* shown, int depth = 0) {
        // Bounds the recursion, so that damaged bytes end in an exception and not in a stack
        // overflow.
        if (depth > maxDepth)
            throw std::runtime_error("too deep");
        const auto kind = static_cast<Data::Kind>(Take(1)[0]);
        const bool located = Take(1)[0] != 0;
        const auto line = static_cast<int>(static_cast<std::int64_t>(Number()));
        Data data;
        switch (kind) {
        case Data::Kind::Null: break;
        case Data::Kind::Bool: data = Data::Bool(Text() == "true"); break;
        case Data::Kind::Number: data = Data::Number(std::string(Text())); break;
        case Data::Kind::Text: data = Data::Text(std::string(Text())); break;
        case Data::Kind::List: {
            data = Data::List();
            const std::uint64_t count = Count();
            auto& items = data.Items();
            items.reserve(count);
            for (std::uint64_t i = 0; i < count; ++i)
                items.push_back(Tree(shown, depth + 1));
            break;
        }
        case Data::Kind::Map: {
            data = Data::Map();
            const std::uint64_t count = Count();
            auto& entries = data.Entries();
            entries.reserve(count);
            for (std::uint64_t i = 0; i < count; ++i) {
                std::string key(Text());
                entries.push_back({std::move(key), Tree(shown, depth + 1)});
            }
            break;
        }
        default: throw std::runtime_error("unknown kind");
        }
        // Set last, because the cases above assign a whole new value to data.
        if (located)
            data.SetOrigin(shown, line);
        return data;
    }

private:
    static constexpr int maxDepth = 1000;

    /// A count that the bytes left could hold, at least one byte an element.
    std::uint64_t Count() {
        // Checked before the caller reserves memory: a damaged count of a million with 30 bytes
        // left throws instead of allocating.
        const std::uint64_t count = Number();
        if (count > _bytes.size())
            throw std::runtime_error("count too large");
        return count;
    }

    std::string_view Take(std::uint64_t size) {
        // The one place that moves through the bytes, so this check covers every read.
        if (size > _bytes.size())
            throw std::runtime_error("truncated");
        const std::string_view taken = _bytes.substr(0, size);
        _bytes.remove_prefix(size);
        return taken;
    }

    // What is still unread. The string behind it must outlive the Reader.
    std::string_view _bytes;
};

}

std::uint64_t ContentCache::Hash(std::string_view text) {
    // FNV-1a over the bytes, with the length mixed in.
    std::uint64_t hash = 0xcbf29ce484222325ull ^ text.size();
    // char may be signed. Without the cast, byte 0xE9 would be -23 and would flip the upper 56
    // bits of the hash as well.
    for (const char byte : text)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ull;
    return hash;
}

std::string ContentCache::ThisParser() {
    return MIREFOLD_CONTENT_PARSER;
}

ContentCache::ContentCache(std::filesystem::path path, std::string parser)
    : _path(std::move(path)), _heading(std::string(magic) + parser + "\n") {
    std::ifstream file(_path, std::ios::binary);
    if (!file)
        return;
    const std::string bytes = (std::ostringstream() << file.rdbuf()).str();
    try {
        Reader reader(bytes);
        // Compared before anything else is read, since the layout after a different heading is
        // unknown.
        if (reader.Text() != _heading)
            throw std::runtime_error("foreign");
        while (!reader.AtEnd()) {
            std::string name(reader.Text());
            const std::uint64_t hash = reader.Number();
            _entries[std::move(name)] = {hash, std::string(reader.Text())};
        }
    } catch (const std::exception&) {
        // One damaged entry discards them all, as the position of the next can no longer be relied
        // on. Marking the change lets Save replace the file even if nothing is kept.
        _entries.clear();
        _changed = true;
    }
}

bool ContentCache::Holds(std::string_view file, std::uint64_t hash) const {
    const auto found = _entries.find(file);
    // Looks at the hash only; whether the tree can be decoded shows in Find.
    return found != _entries.end() && found->second.hash == hash;
}

std::optional<Data> ContentCache::Find(std::string_view file, std::uint64_t hash, const std::string* shown) const {
    const auto found = _entries.find(file);
    if (found == _entries.end() || found->second.hash != hash)
        return std::nullopt;
    try {
        Reader reader(found->second.tree);
        Data tree = reader.Tree(shown);
        // Bytes left over after the tree count as damage, and the caller then parses the text as
        // if nothing were kept.
        if (reader.AtEnd())
            return tree;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void ContentCache::Keep(const std::string& file, std::uint64_t hash, const Data& tree) {
    Entry entry{hash, {}};
    // Encoded at once, so the caller may change or move the tree afterwards.
    PutTree(entry.tree, tree);
    _entries.insert_or_assign(file, std::move(entry));
    _changed = true;
}

void ContentCache::KeepOnly(const std::vector<std::string>& files) {
    // Uses |= so that a change noted earlier is not lost when nothing is erased here.
    _changed |= std::erase_if(_entries, [&](const auto& entry) {
                    return std::ranges::find(files, entry.first) == files.end();
                }) > 0;
}

bool ContentCache::CanSave() const {
    // The folder itself must be writable, because Save creates a new file in it and renames that.
    // A path without a folder means the current one.
    const std::filesystem::path folder = _path.has_parent_path() ? _path.parent_path() : ".";
    return access(folder.c_str(), W_OK) == 0 && (!std::filesystem::exists(_path) || access(_path.c_str(), W_OK) == 0);
}

void ContentCache::Save() {
    if (!_changed)
        return;
    std::string bytes;
    PutText(bytes, _heading);
    for (const auto& [name, entry] : _entries) {
        PutText(bytes, name);
        PutNumber(bytes, entry.hash);
        PutText(bytes, entry.tree);
    }
    // Written beside it and renamed over it, so that a reader at the same time sees the old cache or the new one.
    std::filesystem::path temporary = _path;
    // The process id keeps two programs that save at once from writing to the same temporary file.
    temporary += ".new" + std::to_string(getpid());
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        // The flush brings out errors that buffering would hide, such as a full disk, before the
        // old cache is replaced. The inner block closes the file ahead of the rename.
        if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return;
        }
    }
    std::error_code failed;
    // The error_code form reports failure without throwing, since a cache that cannot be replaced
    // must not stop the program.
    std::filesystem::rename(temporary, _path, failed);
    if (failed)
        std::filesystem::remove(temporary, failed);
    _changed = false;
}

}
