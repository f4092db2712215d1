/*
 * Keeps the registry of mounted content and finds definitions in it by name. Both kinds of mount
 * end in AddFile, which sorts a file by its name into templates, assets or files for a registered
 * reader. Parsing is put off where possible: a Definition holds a loader, runs it on the first
 * call of Source and composes on the first call of Composed. The registry is shared by the whole
 * program, and the references and pointers it hands out hold until UnmountAll.
 */
#include "engine/content/Content.h"

#include "engine/content/Composition.h"
#include "engine/content/ContentCache.h"
#include "engine/content/Resources.h"

#include <fmt/format.h>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace com::Ostavel {
namespace {

struct File {
    std::string kind;
    std::function<Data()> load;
};

struct Reader {
    std::string kind;
    std::function<void(const Data&)> read;
};

/// By the last segment of their paths.
std::multimap<std::string, Definition, std::less<>> definitions;
// Keyed by the address of the value in its tree, so that value must stay where it is while its
// entry is in use.
std::map<const Data*, Definition> writtenInPlace;
std::vector<File> otherFiles;
std::vector<Reader> readers;

void Define(Definition::Kind kind, std::string path, std::function<Data()> load) {
    // Kind and path together must be unique; a template and an asset may share a path. Loading the
    // second one lets the error point at its place.
    for (auto [other, end] = definitions.equal_range(LastSegment(path)); other != end; ++other) {
        if (other->second.GetKind() == kind && other->second.Path() == path)
            load().Fail(fmt::format("\"{}\" is defined twice", path));
    }
    // Copied out before the path is moved into the Definition, since LastSegment only gives a view
    // into it.
    std::string name(LastSegment(path));
    Definition& added =
        definitions.emplace(std::move(name), Definition(kind, std::move(path), std::move(load)))->second;
    // An asset is loaded here because its alias is in its source, while a template stays unparsed.
    // An asset that still needs arguments is not indexed, as it stands for nothing by itself.
    if (kind != Definition::Kind::Asset || NeedsArguments(added.Source()))
        return;
    Resources::Index(added.Path(), added);
    if (const Data* alias = added.Source().Find("alias"))
        Resources::Index(alias->AsText(), added);
}

void DefineEach(Definition::Kind kind, const std::string& folder, Data file) {
    if (file.IsNull())
        return;
    // The loader moves its source out and so works only once. That is enough, as
    // Definition::Source drops it after the first success.
    for (auto& [name, source] : file.Entries())
        Define(kind, folder + name, [source = std::move(source)]() mutable { return std::move(source); });
}

void AddFile(const std::string& path, const std::function<Data()>& load) {
    // "ui/Popup.yaml" has the stem "Popup" and becomes the template "ui/Popup".
    // "ui/icons.assets.yaml" has the stem "icons.assets", so its kind is "assets" and its entries
    // are named "ui/" plus their key, without "icons".
    const std::filesystem::path stem = std::filesystem::path(path).stem();
    const std::string folder = path.substr(0, path.size() - LastSegment(path).size());
    if (!stem.has_extension())
        return Define(Definition::Kind::Template, folder + stem.string(), load);

    const std::string kind = stem.extension().string().substr(1);
    // Files of several definitions are loaded at once, because the names to register are inside
    // them.
    if (kind == "templates")
        return DefineEach(Definition::Kind::Template, folder, load());
    if (kind == "assets")
        return DefineEach(Definition::Kind::Asset, folder, load());

    otherFiles.push_back({kind, load});
    for (const Reader& reader : readers) {
        if (reader.kind == kind)
            reader.read(load());
    }
}

/// The names that values from the cache give as their file.
const std::string* KeepName(std::string name) {
    // Never emptied, and set nodes do not move, so a returned pointer holds for the rest of the
    // run, even past UnmountAll.
    static std::set<std::string, std::less<>> names;
    return &*names.insert(std::move(name)).first;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw DataError(fmt::format("{} cannot be read", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

/// Each file is read now, to be checked against the cache, and parsed only when the cache has not kept it. A file
/// that is missing there is parsed at once, so that the next start finds it, unless it has a mistake: that one is
/// parsed again whenever it is asked for, and fails then as it always would. Where the cache cannot be written, a
/// file is parsed when it is asked for, as without a cache.
void MountCached(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& files,
                 const std::filesystem::path& cachePath) {
    // Shared with the loaders below, which outlive this function.
    const auto cache = std::make_shared<ContentCache>(cachePath);
    struct Source {
        std::string path;
        std::shared_ptr<const std::string> text;
        std::uint64_t hash;
        std::string shown;
    };
    std::vector<Source> sources;
    for (const auto& file : files) {
        auto text = std::make_shared<const std::string>(ReadFile(file));
        const std::uint64_t hash = ContentCache::Hash(*text);
        const std::string path = file.lexically_relative(folder).generic_string();
        // The path relative to the folder is the key in the cache. The shown name has the folder's
        // own name in front, as in "content/ui/Popup.yaml".
        sources.push_back({path, std::move(text), hash, (folder.filename() / path).string()});
    }
    const bool saving = cache->CanSave();
    for (const Source& source : sources) {
        // AddFile may run this loader at once. What it keeps then is found by Holds below and not
        // parsed twice.
        AddFile(source.path, [cache, source, saving] {
            if (auto kept = cache->Find(source.path, source.hash, KeepName(source.shown)))
                return std::move(*kept);
            Data tree = Yaml::Parse(*source.text, source.shown);
            if (saving)
                cache->Keep(source.path, source.hash, tree);
            return tree;
        });
    }
    if (!saving)
        return;
    std::vector<std::string> paths;
    for (const Source& source : sources) {
        paths.push_back(source.path);
        if (cache->Holds(source.path, source.hash))
            continue;
        try {
            cache->Keep(source.path, source.hash, Yaml::Parse(*source.text, source.shown));
        } catch (const DataError&) {
        }
    }
    // Entries of files that are gone are dropped before the one write.
    cache->KeepOnly(paths);
    cache->Save();
}

}

Definition::Definition(Kind kind, std::string path, std::function<Data()> load)
    : _kind(kind), _path(std::move(path)), _load(std::move(load)) {}

std::string_view Definition::Name() const {
    return LastSegment(_path);
}

const Data& Definition::Source() {
    // The loader is cleared only after it succeeds, so a source that fails to load fails again on
    // the next call.
    if (_load) {
        _source = _load();
        _load = nullptr;
    }
    return _source;
}

const Data& Definition::Composed() {
    // Null means not composed yet. Compose returns a map, so a finished result is not mistaken for
    // that.
    if (_composed.IsNull())
        _composed = Compose(_kind, Source());
    return _composed;
}

const std::filesystem::path& Content::DataFolder() {
    // Two levels up from the program: /usr/bin/game gives /usr/share/games/mirefold. Worked out
    // once, on the first call.
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "games" / "mirefold";
    return folder;
}

void Content::Mount(const std::filesystem::path& folder, const std::filesystem::path& cache) {
    if (!is_directory(folder))
        throw DataError(fmt::format("the content folder {} is missing", folder.string()));
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml")
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order. Sorting makes the order of mounting, and with it
    // which of two duplicates is reported, the same on each run.
    std::ranges::sort(files);
    if (!cache.empty())
        return MountCached(folder, files, cache);
    for (const auto& file : files) {
        const std::string path = file.lexically_relative(folder).generic_string();
        AddFile(path,
                [file, shown = (folder.filename() / path).string()] { return Yaml::Parse(ReadFile(file), shown); });
    }
}

void Content::MountText(const std::string& path, std::string text) {
    AddFile(path, [path, text = std::move(text)] { return Yaml::Parse(text, path); });
}

void Content::UnmountAll() {
    definitions.clear();
    // The keys are addresses inside trees that may be freed with the definitions. An entry left
    // behind could answer for a new value at the same address.
    writtenInPlace.clear();
    otherFiles.clear();
    readers.clear();
}

Definition* Content::Find(Definition::Kind kind, std::string_view name) {
    std::vector<Definition*> matches;
    for (auto [entry, end] = definitions.equal_range(LastSegment(name)); entry != end; ++entry) {
        Definition& definition = entry->second;
        if (definition.GetKind() != kind || !IsPathTail(definition.Path(), name))
            continue;
        // A full path wins over tails: with "ui/Popup" and "game/ui/Popup" mounted, "ui/Popup"
        // finds the first, while "Popup" is ambiguous.
        if (definition.Path() == name)
            return &definition;
        matches.push_back(&definition);
    }
    if (matches.size() > 1)
        throw DataError(fmt::format("\"{}\" could be {} or {}", name, matches[0]->Path(), matches[1]->Path()));
    return matches.empty() ? nullptr : matches.front();
}

Definition& Content::Get(Definition::Kind kind, const Data& name) {
    const std::string& text = name.AsText();
    try {
        if (Definition* definition = Find(kind, text))
            return *definition;
    } catch (const DataError& ambiguity) {
        // Raised again at the value that holds the name, so that the error shows where it was
        // written.
        name.Fail(ambiguity.what());
    }
    name.Fail(fmt::format("unknown {} \"{}\"", kind == Definition::Kind::Asset ? "asset" : "template", text));
}

Definition& Content::InPlace(const Data& source) {
    // The same value gives the same Definition each time. The loader holds a reference and copies
    // on the first call of Source, so the value must live until then.
    return writtenInPlace.try_emplace(&source, Definition::Kind::Template, "Copy", [&source] { return source; })
        .first->second;
}

std::vector<Definition*> Content::All(Definition::Kind kind) {
    std::vector<Definition*> all;
    for (auto& [name, definition] : definitions) {
        if (definition.GetKind() == kind)
            all.push_back(&definition);
    }
    if (kind == Definition::Kind::Template) {
        for (auto& [source, definition] : writtenInPlace)
            all.push_back(&definition);
    }
    return all;
}

void Content::ForEachFile(std::string kind, std::function<void(const Data&)> read) {
    // Files already mounted are read before the reader is registered, so that none reaches it
    // twice. The callback must not mount such files itself, as that would change the list during
    // the loop.
    for (const File& file : otherFiles) {
        if (file.kind == kind)
            read(file.load());
    }
    readers.push_back({std::move(kind), std::move(read)});
}

bool IsPathTail(std::string_view path, std::string_view tail) {
    // For "widgets/Popup" and "Popup" the character at 13 - 5 - 1 = 7 is the '/', so it matches.
    // "up" ends the path too, but has a 'p' before it.
    return path.ends_with(tail) && (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/');
}

std::string_view LastSegment(std::string_view path) {
    // Without a '/', rfind gives npos, and npos + 1 wraps to 0, which yields the whole path.
    return path.substr(path.rfind('/') + 1);
}

}
