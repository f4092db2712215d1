#pragma once

#include "platform/files/Files.h"
#include "platform/services/Services.h"

#include <optional>
#include <vector>

namespace com::Ostavel {

enum class ESavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
enum class EDataSource { ReadCacheOrNetwork, ReadNetworkOnly };

/// One named slot in the cloud.
struct SavedGame {
    std::string filename;
    std::string description;
    /// As `Time::Utc`.
    double lastModified = 0;
    /// In seconds; none when it cannot be read.
    std::optional<double> totalTimePlayed;
};

/// The signed-in player's saved games. A slot is opened before it is read, written or deleted.
class ISavedGamesService {
public:
    virtual ~ISavedGamesService() = default;

    virtual void FetchAll(EDataSource source, Reply<ESavedGameStatus, std::vector<SavedGame>> reply) = 0;
    /// A new name gives an empty slot. Of two versions in conflict, the one saved last is kept.
    virtual void Open(const std::string& filename, EDataSource source, Reply<ESavedGameStatus, SavedGame> reply) = 0;

    virtual void Read(const SavedGame& slot, Reply<ESavedGameStatus, Bytes> reply) = 0;
    /// Stores the slot's description and played time with the data.
    virtual void Commit(const SavedGame& slot, const Bytes& data, Reply<ESavedGameStatus, SavedGame> reply) = 0;
    virtual void Delete(const SavedGame& slot, Reply<ESavedGameStatus> reply) = 0;
};

}
