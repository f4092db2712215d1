#pragma once

#include "engine/content/Data.h"

#include <filesystem>
#include <map>
#include <optional>

namespace com::Ostavel {

/// What a folder of content files parses to, kept in one file so that a start need not parse the YAML again. Each
/// file's tree is kept with a hash of its text, and is only given for a text with the same hash: an edited file is
/// parsed anew, and so is every file once the parser has changed. A cache that is missing, foreign, damaged or cannot
/// be written changes nothing but the time.
class ContentCache {
public:
    /// Reads the cache at `path`, if there is one and `parser` filled it.
    explicit ContentCache(std::filesystem::path path, std::string parser = ThisParser());

    /// Names the parser of this build: a cache that another filled may hold what that one made of the same text.
    static std::string ThisParser();

    /// Of a file's text.
    static std::uint64_t Hash(std::string_view text);

    /// Whether a tree is kept for `file` with the text of this hash.
    bool Holds(std::string_view file, std::uint64_t hash) const;
    /// The kept tree for `file`, when it was kept for the text of this hash. `shown` is the file name its values give.
    std::optional<Data> Find(std::string_view file, std::uint64_t hash, const std::string* shown) const;
    /// Keeps `tree` for `file` and its text's hash, to be written by Save.
    void Keep(const std::string& file, std::uint64_t hash, const Data& tree);
    /// Forgets the files that are not in `files`.
    void KeepOnly(const std::vector<std::string>& files);
    /// Whether Save can write the cache where it is, as it cannot in a home folder that is not writable.
    bool CanSave() const;
    /// Writes the cache if anything changed since it was read, replacing the file whole. Failing is not an error.
    void Save();

private:
    struct Entry {
        std::uint64_t hash;
        std::string tree;
    };

    std::filesystem::path _path;
    /// The first line of the file: the layout, and the parser that filled it.
    std::string _heading;
    std::map<std::string, Entry, std::less<>> _entries;
    bool _changed = false;
};

}
