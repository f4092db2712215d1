#pragma once

#include "engine/content/Data.h"

#include <filesystem>
#include <functional>

namespace com::Ostavel {

/// One named template or asset, as authored.
class Definition {
public:
    enum class Kind { Template, Asset };

    Definition(Kind kind, std::string path, std::function<Data()> load);

    Kind GetKind() const { return _kind; }
    /// Its folder in the content and its name, as "widgets/Popup".
    const std::string& Path() const { return _path; }
    std::string_view Name() const;

    /// As written.
    const Data& Source();
    /// With every `use` and parameter worked out.
    const Data& Composed();

    /// Whether a definition composed so far names this one in a `use`.
    bool IsUsed() const { return _isUsed; }
    void MarkUsed() { _isUsed = true; }

private:
    Kind _kind;
    std::string _path;
    std::function<Data()> _load;
    Data _source;
    Data _composed;
    bool _isUsed = false;
};

/// The authored files. A definition is named by any tail of its path that is unambiguous.
///
///     X.yaml              one template
///     X.templates.yaml    several templates, by name
///     X.assets.yaml       several assets, by name
///     X.<kind>.yaml       for the system that asks for that kind, such as "texts"
namespace Content {

/// What the build lays out beside the program, in share/games/mirefold, and an install copies: content/, and what was
/// generated from it. It is never the folder of the saves, which may be share/mirefold under the same prefix.
const std::filesystem::path& DataFolder();

/// With a `cache` file, what the folder's files parse to is kept there for the next start: see ContentCache.
void Mount(const std::filesystem::path& folder, const std::filesystem::path& cache = {});
/// Mounts one file that is not on disk.
void MountText(const std::string& path, std::string text);
void UnmountAll();

/// Null when there is none. Throws DataError when the name is ambiguous.
Definition* Find(Definition::Kind kind, std::string_view name);
/// The definition that the text in `name` names; otherwise an error at that place.
Definition& Get(Definition::Kind kind, const Data& name);
/// The nameless template that is written out in a field of a mounted definition.
Definition& InPlace(const Data& source);
std::vector<Definition*> All(Definition::Kind kind);

/// Calls `read` with every "*.<kind>.yaml" mounted so far, and with each one mounted later.
void ForEachFile(std::string kind, std::function<void(const Data&)> read);

}

/// Whether `tail` is the whole of `path`, or its end from a '/' on.
bool IsPathTail(std::string_view path, std::string_view tail);
std::string_view LastSegment(std::string_view path);

}
