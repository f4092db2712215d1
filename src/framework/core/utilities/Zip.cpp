#include "framework/core/utilities/Zip.h"

#include "engine/core/Diagnostics.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"

#include <zip.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace com::Ostavel::HalcyraFramework {
namespace {

// The packer and the reader share each bound, so that every archive that the game packs can be unpacked: what an
// archive holds is checked against them before it is packed, and again as it is read.
constexpr std::size_t MaxEntries = 1024;
/// What the entries hold together, which bounds what a damaged or hostile archive makes the game hold in memory.
constexpr std::size_t MaxUnpackedSize = 8 * Files::MaxSize + Files::DeliveredListMaxSize;
/// The archive itself, as a file ("savedata.zip", and the cloud's copy of it) that is written whole.
constexpr std::size_t MaxArchiveSize = Files::MaxSize;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error("archive: " + reason);
}

/// `bytes` must outlive the source.
Source SourceOver(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source)
        Fail("out of memory");
    return source;
}

Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!archive)
        Fail("the data is damaged or not a ZIP file");
    // The archive frees the source too; this is its reference.
    zip_source_keep(source.get());
    return archive;
}

/// Calls `read(buffer, size)` until it gives no more. Sizes that an archive declares are never trusted.
template <class Read>
Bytes ReadAll(std::size_t maxSize, Read read) {
    Bytes contents;
    std::array<char, 16 << 10> buffer;
    while (const zip_int64_t count = read(buffer.data(), buffer.size())) {
        if (count < 0)
            Fail("an entry is damaged");
        contents.append(buffer.data(), static_cast<std::size_t>(count));
        if (contents.size() > maxSize)
            Fail("the contents are too large");
    }
    return contents;
}

/// Reading an entry to its end is what verifies its checksum.
Bytes ReadEntry(const Archive& archive, zip_uint64_t index, std::size_t maxSize) {
    const Entry entry(zip_fopen_index(archive.get(), index, 0), zip_fclose);
    if (!entry)
        Fail(zip_strerror(archive.get()));
    return ReadAll(maxSize, [&](char* buffer, std::size_t size) { return zip_fread(entry.get(), buffer, size); });
}

}

void Zip::Compress(const std::filesystem::path& filename, const std::vector<std::filesystem::path>& files) {
    FileWriter::Flush();
    if (files.empty()) {
        // The library writes nothing for an archive without entries; this is the bare end record.
        Files::Replace(filename, Bytes("PK\5\6") + Bytes(18, '\0'));
        return;
    }

    if (files.size() > MaxEntries)
        Fail("too many files to pack: " + std::to_string(files.size()));
    std::vector<Bytes> contents;
    std::size_t unpacked = 0;
    for (const std::filesystem::path& file : files) {
        contents.push_back(Files::Read(file));
        if ((unpacked += contents.back().size()) > MaxUnpackedSize)
            Fail("the files are too large to pack together");
    }

    const Source output = SourceOver({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Source input = SourceOver(contents[i]);
        const zip_int64_t index =
            zip_file_add(archive.get(), files[i].filename().c_str(), input.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0)
            Fail(zip_strerror(archive.get()));
        zip_source_keep(input.get());
        zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive.get()) != 0)
        Fail(zip_strerror(archive.get()));
    // A successful close has freed it.
    static_cast<void>(archive.release());

    if (zip_source_open(output.get()) != 0)
        Fail("cannot read back what was packed");
    Files::Replace(filename, ReadAll(MaxArchiveSize, [&](char* buffer, std::size_t size) {
                       return zip_source_read(output.get(), buffer, size);
                   }));
}

std::vector<Zip::File> Zip::Read(std::string_view data) {
    if (data.empty())
        Fail("the data is empty");
    if (data.size() > MaxArchiveSize)
        Fail("the data is larger than any archive that is packed");
    const Source input = SourceOver(data);
    const Archive archive = Open(input, ZIP_RDONLY | ZIP_CHECKCONS);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) > MaxEntries)
        Fail("too many entries");

    std::vector<File> files;
    std::size_t room = MaxUnpackedSize;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        const char* storedName = zip_get_name(archive.get(), index, 0);
        if (!storedName)
            Fail(zip_strerror(archive.get()));
        // What a file may hold on the disk, so that every save that was packed can be unpacked.
        files.push_back({storedName, ReadEntry(archive, index, std::min(room, Files::LimitOf(storedName)))});
        room -= files.back().contents.size();
    }
    return files;
}

void Zip::Decompress(std::string_view data, const std::filesystem::path& path) {
    const std::vector<File> entries = Read(data);
    FileWriter::Flush();
    std::map<std::filesystem::path, std::string_view> files;
    for (const File& entry : entries) {
        if (!Files::IsPlainName(entry.name)) {
            Diagnostics::Error("Zip", "an entry of the archive is left out: its name is no plain name in the folder");
            continue;
        }
        const std::filesystem::path file = path / entry.name;
        Files::CreateFolders(file.parent_path());
        // A restore lands whole or not at all: left out, the file would keep its old contents beside the new others.
        if (!Files::CanHold(file))
            Fail(file.string() + " cannot be written where it lies");
        files[file] = entry.contents;
    }
    Files::ReplaceAll(files, path);
}

}
