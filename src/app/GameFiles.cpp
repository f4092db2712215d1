/*
 * Turns trouble with the installed files into messages that a player can act on. Check goes from
 * the cheap to the costly: the data folder exists, it and its four part folders can be read, and
 * then GameFileList goes through the listed files; the first failure is thrown. Damaged gives the
 * same kind of message to an error met later, while a file was being read. Folder paths and quoted
 * text pass through Readable on their way into a message.
 */
#include "app/GameFiles.h"

#include "app/GameFileList.h"
#include "engine/content/Content.h"

#include <fmt/format.h>
#include <unistd.h>

namespace com::Ostavel::Mirefold::GameFiles {
namespace {

constexpr std::string_view Reinstall = "Install the game again";

// With an error code, status reports a missing path as a type that does not match instead of
// throwing. A folder needs X_OK besides R_OK, since without it the files inside cannot be reached.
bool CanRead(const std::filesystem::path& path, std::filesystem::file_type type) {
    std::error_code error;
    return std::filesystem::status(path, error).type() == type &&
           access(path.c_str(), type == std::filesystem::file_type::directory ? R_OK | X_OK : R_OK) == 0;
}

}

std::string Readable(std::string_view text) {
    std::string readable;
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // The first byte gives the length of the sequence. 0x80 to 0xc1 cannot begin one, being
        // continuation bytes or overlong forms, and from 0xf5 on the value would lie beyond
        // Unicode's range; both get length 0 and are escaped.
        const size_t length = byte < 0x80   ? 1
                              : byte < 0xc2 ? 0
                              : byte < 0xe0 ? 2
                              : byte < 0xf0 ? 3
                              : byte < 0xf5 ? 4
                                            : 0;
        bool wellFormed = length > 0 && at + length <= text.size() && (length > 1 || (byte >= 0x20 && byte != 0x7f));
        for (size_t next = 1; wellFormed && next < length; ++next)
            wellFormed = (static_cast<unsigned char>(text[at + next]) & 0xc0) == 0x80;
        if (wellFormed) {
            readable.append(text.substr(at, length));
            at += length;
        } else {
            // Steps over one byte only, so that reading resumes at the very next one: 0xc3
            // followed by "a" gives "\xc3a", and the letter is kept.
            readable += fmt::format("\\x{:02x}", byte);
            ++at;
        }
    }
    return readable;
}

void Check() {
    using enum std::filesystem::file_type;
    const std::filesystem::path& folder = Content::DataFolder();
    if (std::error_code error; !std::filesystem::exists(folder, error))
        throw std::runtime_error(
            fmt::format("the game's own files in {} are missing. {}.", Readable(folder.string()), Reinstall));
    const auto lacking = [&]() -> std::string {
        if (!CanRead(folder, directory))
            return "the folder cannot be read";
        for (const char* part : {"content", "atlas", "fonts", "sound"}) {
            if (!CanRead(folder / part, directory))
                return fmt::format("the {} folder is missing", part);
        }
        return {};
    }();
    if (!lacking.empty())
        throw std::runtime_error(fmt::format("the game's own files in {} are incomplete: {}. {}.",
                                             Readable(folder.string()), lacking, Reinstall));
    if (const auto [notWhole, isDamaged] = GameFileList::FirstNotWhole(folder); !notWhole.empty())
        throw std::runtime_error(fmt::format("the game's own files in {} are {}: {}. {}.", Readable(folder.string()),
                                             isDamaged ? "damaged" : "incomplete", Readable(notWhole), Reinstall));
}

std::runtime_error Damaged(const std::exception& error) {
    // A mistake may quote what it met, and a damaged file read as another encoding is all one long word.
    constexpr size_t longest = 300;
    std::string said = Readable(error.what());
    if (said.size() > longest) {
        // Steps back from a continuation byte so that the cut never splits a character. If a
        // two-byte letter lies at 299 and 300, the end moves to 299 and the letter is dropped
        // whole.
        size_t end = longest;
        while (end > 0 && (static_cast<unsigned char>(said[end]) & 0xc0) == 0x80)
            --end;
        said = said.substr(0, end) + "…";
    }
    return std::runtime_error(fmt::format("the game's own files in {} are damaged: {}. {}.",
                                          Readable(Content::DataFolder().string()), said, Reinstall));
}

}
