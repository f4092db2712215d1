#pragma once

#include "engine/content/Type.h"
#include "platform/services/LocalService.h"
#include "platform/services/cloud/ISavedGamesService.h"

namespace com::Ostavel {

/// The local service "cloud". Each version's data is a file "cloud.<number>.bin".
///
/// Faults: "list-fails", "open-fails", "read-fails", "commit-fails", "delete-fails", "no-played-time", "empty-data",
/// "damaged-data", and "conflict", under which a commit stands beside the slot's other versions as another device's
/// would, until the slot is next opened.
class LocalSavedGamesService final : public ISavedGamesService, public LocalService {
public:
    LocalSavedGamesService();

    void FetchAll(EDataSource source, Reply<ESavedGameStatus, std::vector<SavedGame>> reply) override;
    void Open(const std::string& filename, EDataSource source, Reply<ESavedGameStatus, SavedGame> reply) override;
    void Read(const SavedGame& slot, Reply<ESavedGameStatus, Bytes> reply) override;
    void Commit(const SavedGame& slot, const Bytes& data, Reply<ESavedGameStatus, SavedGame> reply) override;
    void Delete(const SavedGame& slot, Reply<ESavedGameStatus> reply) override;

private:
    struct Version : SavedGame {
        static void Describe(Type<Version>& type);

        int number = 0;
    };

    ESavedGameStatus StatusOf(const std::string& request, bool needsNetwork = true) const;
    /// Null for an empty slot.
    const Version* Newest(const std::string& filename) const;
    SavedGame AsReported(const Version& version) const;
    std::filesystem::path DataFile(int number) const { return File('.' + std::to_string(number) + ".bin"); }
    /// Removes a slot's versions, all but the one of that number, and saves the list.
    void Prune(const std::string& filename, int keptNumber = 0);

    std::vector<Version> _versions;
};

}
