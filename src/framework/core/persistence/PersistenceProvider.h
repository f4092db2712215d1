#pragma once

#include "engine/content/Object.h"
#include "engine/core/Event.h"
#include "framework/core/persistence/Record.h"

#include <filesystem>

namespace com::Ostavel::HalcyraFramework::inline Persistence {

/// Keeps one record in one file. Writes replace the file atomically and land in the order they were asked for, and a
/// load sees all of them. An implementation only decides how the encoded record lies in the file.
class IPersistenceProvider : public Object {
public:
    /// A missing or nil record gives a new one; so does a damaged file, with an error in the log. A file that is there
    /// and cannot be read, is over its limit or that memory cannot hold stops the game (see `StopForUnreadable`).
    template <class T>
    T LoadData(const std::filesystem::path& filename) const {
        std::optional<T> data;
        ReadFile(filename, [&data](std::string_view record) { data = DecodeRecord<T>(record); });
        return data ? std::move(*data) : T();
    }

    /// A failure is logged and gives false; the record then waits for the next write, and a load sees it.
    template <class T>
    bool SaveData(const T& data, const std::filesystem::path& filename) const {
        return WriteFile(filename, EncodeRecord(data));
    }

    /// Encodes now and writes on the worker. `onEnd` runs on a later frame, also after a failed write.
    template <class T>
    void SaveDataAsync(const T& data, const std::filesystem::path& filename, Callback onEnd = {}) const {
        WriteFileAsync(filename, EncodeRecord(data), std::move(onEnd));
    }

protected:
    virtual Bytes ToFile(Bytes record) const = 0;
    /// Throws when the file cannot hold a record.
    virtual std::string_view FromFile(std::string_view contents) const = 0;

private:
    void ReadFile(const std::filesystem::path& filename, const std::function<void(std::string_view)>& decode) const;
    bool WriteFile(const std::filesystem::path& filename, Bytes record) const;
    void WriteFileAsync(const std::filesystem::path& filename, Bytes record, Callback onEnd) const;
    /// Takes along what waits (see WaitingSaves), and leaves the file waiting when the disk refuses it.
    static bool Replace(const std::filesystem::path& filename, Bytes contents);
};

/// The file is the record and nothing else.
class MsgPackPersistenceProvider : public IPersistenceProvider {
protected:
    Bytes ToFile(Bytes record) const override { return record; }
    std::string_view FromFile(std::string_view contents) const override { return contents; }
};

/// The game's own provider. Record types are resolved when they are compiled, so it has nothing to register.
using MirefoldPersistenceProvider = MsgPackPersistenceProvider;

/// The record follows a 32-bit little-endian version number, which is never checked.
class MsgPackWithVersionPersistenceProvider : public IPersistenceProvider {
public:
    static void Describe(Type<MsgPackWithVersionPersistenceProvider>& type);

protected:
    Bytes ToFile(Bytes record) const override;
    std::string_view FromFile(std::string_view contents) const override;

private:
    std::int32_t _version = 1;
};

}
