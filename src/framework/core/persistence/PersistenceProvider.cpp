/*
 * Moves encoded records between memory and their files. A load lets the queued writes finish and
 * then prefers contents that an open SaveTransaction holds over those on disk. A save goes to the
 * open transaction if there is one, and otherwise to Replace, either at once or as a task for
 * FileWriter. ToFile and FromFile add and strip what surrounds the record.
 */
#include "framework/core/persistence/PersistenceProvider.h"

#include "engine/content/Type.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/persistence/UnreadableSave.h"
#include "framework/core/persistence/WaitingSaves.h"
#include "platform/files/FileWriter.h"

#include <cerrno>
#include <new>

namespace com::Ostavel::HalcyraFramework::inline Persistence {

void IPersistenceProvider::ReadFile(const std::filesystem::path& filename,
                                    const std::function<void(std::string_view)>& decode) const {
    Log::Notice("Loading data from {0}", filename.string());
    FileWriter::Flush();
    const Bytes* held = SaveTransaction::Held(filename);
    try {
        const std::optional<Bytes> read = held ? std::nullopt : Files::ReadIfPresent(filename);
        // decode does not run, so LoadData returns a default record.
        if (!held && !read)
            return;
        Log::Notice("File found! Reading...");
        decode(FromFile(held ? *held : *read));
    } catch (const UnreadableFile& error) {
        StopForUnreadable(error);
    } catch (const std::bad_alloc&) {
        // A record that memory cannot hold is no damage, and a new one would be written over it.
        StopForUnreadable(UnreadableFile(filename, ENOMEM));
    } catch (const std::exception& error) {
        // A RecordError ends here. LoadData's optional is still empty then, so its caller gets a
        // new record.
        Log::Error("{0}: {1}", filename.filename().string(), error.what());
    }
}

bool IPersistenceProvider::WriteFile(const std::filesystem::path& filename, Bytes record) const {
    if (SaveTransaction::IsOpen()) {
        SaveTransaction::Hold(filename, ToFile(std::move(record)));
        return true;
    }
    // An older write of this file that is still queued would otherwise land after this one and
    // undo it.
    FileWriter::Flush();
    const bool landed = Replace(filename, ToFile(std::move(record)));
    WaitingSaves::Report();
    return landed;
}

void IPersistenceProvider::WriteFileAsync(const std::filesystem::path& filename, Bytes record, Callback onEnd) const {
    if (SaveTransaction::IsOpen()) {
        SaveTransaction::Hold(filename, ToFile(std::move(record)));
        SaveTransaction::AfterCommit(std::move(onEnd));
        return;
    }
    // ToFile runs while the task is built, so the task owns finished bytes and needs neither the
    // record nor this provider later.
    FileWriter::Enqueue(
        [filename, contents = ToFile(std::move(record))]() mutable { Replace(filename, std::move(contents)); },
        std::move(onEnd));
}

bool IPersistenceProvider::Replace(const std::filesystem::path& filename, Bytes contents) {
    Log::Notice("Saving data to {0}", filename.string());
    return WaitingSaves::Land({{filename, std::move(contents)}});
}

void MsgPackWithVersionPersistenceProvider::Describe(Type<MsgPackWithVersionPersistenceProvider>& type) {
    type.Field("version", &MsgPackWithVersionPersistenceProvider::_version);
}

Bytes MsgPackWithVersionPersistenceProvider::ToFile(Bytes record) const {
    Bytes header;
    // Shifting puts the lowest byte first on any machine: version 1 becomes 01 00 00 00.
    for (size_t byte = 0; byte < sizeof _version; ++byte)
        header += static_cast<char>(_version >> 8 * byte);
    return header + record;
}

std::string_view MsgPackWithVersionPersistenceProvider::FromFile(std::string_view contents) const {
    // Exactly four bytes pass and give an empty record, which the decoder then rejects as cut
    // short.
    if (contents.size() < sizeof _version)
        throw RecordError("the version header is cut short");
    return contents.substr(sizeof _version);
}

}
