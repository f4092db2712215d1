#pragma once

// The input of the data folder's fuzz target: what lies in a data folder at a start, as a list of things placed at
// names the game knows, each "<place> <kind> <size, 2 bytes little-endian> <bytes>". The seeds are written in it from
// data folders that the game wrote; the target plants each input in a folder of its own, next to one that stands
// for the rest of the disk.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace com::Ostavel::HalcyraFramework::Fuzz::DataFolderInput {

inline constexpr std::array<std::string_view, 22> Places{
    "changes.journal",
    "changes.journal.tmp",
    "Bag.gd",
    "Bag.gd.tmp",
    "Bank.gd",
    "Bank.gd.tmp",
    "Box.gd",
    "Box.gd.tmp",
    "preferences.json",
    "preferences.json.tmp",
    "DeliveredPurchases.gd",
    "DeliveredPurchases.gd.tmp",
    "instance.lock",
    "instance.lock.tmp",
    "services",
    "services/store.state.json",
    "services/store.state.json.tmp",
    "services/store.log",
    "Documents",
    "Documents/thesis.tmp",
    "sub/Bag.gd.tmp",
    "savedata.zip.tmp",
};

enum class Kind : std::uint8_t {
    File,
    Folder,
    /// A folder that holds a file of the bytes.
    FullFolder,
    /// A link to a file outside the data folder, and one to a folder outside it.
    LinkToFile,
    LinkToFolder,
    Pipe,
    /// A journal whose bytes are its names, a line each; the target gives each entry the checksum and size of "new"
    /// and closes it as a change would, so that the fuzzer reaches past the checksums to the names.
    SealedJournal,
    Count
};

struct Thing {
    std::string_view place;
    Kind kind;
    std::string bytes;
};

inline std::string Encode(const std::vector<Thing>& things) {
    std::string input;
    for (const Thing& thing : things) {
        std::size_t place = 0;
        while (place < Places.size() && Places[place] != thing.place)
            ++place;
        input += static_cast<char>(place);
        input += static_cast<char>(thing.kind);
        input += static_cast<char>(thing.bytes.size() & 0xff);
        input += static_cast<char>(thing.bytes.size() >> 8);
        input += thing.bytes.substr(0, 0xffff);
    }
    return input;
}

inline std::vector<Thing> Decode(std::string_view input) {
    std::vector<Thing> things;
    while (input.size() >= 4) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(input[i]); };
        const std::size_t size = std::min<std::size_t>(byte(2) | byte(3) << 8, input.size() - 4);
        things.push_back({Places[byte(0) % Places.size()],
                          static_cast<Kind>(byte(1) % static_cast<unsigned>(Kind::Count)),
                          std::string(input.substr(4, size))});
        input.remove_prefix(4 + size);
    }
    return things;
}

/// The file layer's journal checksum, so that a sealed journal is whole.
inline std::string Checksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211u;
    std::string text(16, '0');
    for (std::size_t i = text.size(); i-- > 0; hash >>= 4)
        text[i] = "0123456789abcdef"[hash & 15];
    return text;
}

inline std::string Seal(std::string_view names) {
    std::string body;
    std::size_t count = 0;
    for (std::size_t start = 0; start <= names.size(); ++count) {
        const std::size_t end = std::min(names.find('\n', start), names.size());
        body += Checksum("new") + " 3 " + std::string(names.substr(start, end - start)) + '\n';
        start = end + 1;
    }
    return body + "end " + std::to_string(count) + ' ' + Checksum(body) + '\n';
}

}
