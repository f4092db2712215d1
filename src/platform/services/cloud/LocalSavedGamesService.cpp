/*
 * Keeps the cloud slots as one saved list of versions, with a data file for each version. StatusOf
 * decides whether a request may go ahead, and Newest then picks the version that stands for a
 * slot. Commit writes the data file before it lists the version, while Prune saves the list before
 * it removes files. Both orders serve one rule: a listed version has its file. Newest hands out
 * pointers into the list, so they end with the next change to it.
 */
#include "platform/services/cloud/LocalSavedGamesService.h"

#include "engine/content/Type.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "platform/files/Files.h"
#include "platform/services/sign_in/ISignInService.h"

namespace com::Ostavel {

using enum ESavedGameStatus;

void LocalSavedGamesService::Version::Describe(Type<Version>& type) {
    type.Field("filename", &Version::filename)
        .Field("description", &Version::description)
        .Field("lastModified", &Version::lastModified)
        .Field("totalTimePlayed", &Version::totalTimePlayed)
        .Field("number", &Version::number);
}

LocalSavedGamesService::LocalSavedGamesService()
    : LocalService("cloud", {"list-fails", "open-fails", "read-fails", "commit-fails", "delete-fails", "no-played-time",
                             "empty-data", "damaged-data", "conflict"}),
      _versions(LoadState<std::vector<Version>>()) {}

void LocalSavedGamesService::FetchAll(EDataSource source, Reply<ESavedGameStatus, std::vector<SavedGame>> reply) {
    const ESavedGameStatus status = StatusOf("list", source == EDataSource::ReadNetworkOnly);
    std::vector<SavedGame> slots;
    for (const Version& version : _versions) {
        // Newest returns an address inside the same list, so comparing addresses lets one version
        // through for each name. A slot with versions 3 and 4 in conflict is listed once.
        if (status == Success && &version == Newest(version.filename))
            slots.push_back(AsReported(version));
    }
    Answer(reply, status, slots);
}

void LocalSavedGamesService::Open(const std::string& filename, EDataSource source,
                                  Reply<ESavedGameStatus, SavedGame> reply) {
    // An empty name is refused before the sign-in, the network or the faults are looked at.
    const ESavedGameStatus status =
        filename.empty() ? BadInputError : StatusOf("open", source == EDataSource::ReadNetworkOnly);
    const Version* newest = status == Success ? Newest(filename) : nullptr;
    // The answer takes a copy, and it must be made before Prune, which replaces the list that
    // `newest` points into. A failed request and a new name both give a slot with nothing but its
    // name.
    Answer(reply, status, newest ? AsReported(*newest) : SavedGame{filename});
    // Settles a conflict in favour of the version just reported. With a single version there is
    // nothing to settle, and the state is not saved again.
    if (newest && std::ranges::count(_versions, filename, &Version::filename) > 1)
        Prune(filename, newest->number);
}

void LocalSavedGamesService::Read(const SavedGame& slot, Reply<ESavedGameStatus, Bytes> reply) {
    const ESavedGameStatus status = StatusOf("read");
    const Version* version = Newest(slot.filename);
    // An empty slot is a success without data, not an error.
    if (status != Success || !version || Has("empty-data"))
        return Answer(reply, status, {});
    try {
        const Bytes data = Files::Read(DataFile(version->number));
        // Half the bytes are cut off the end: of 101 bytes, the first 50 are given.
        Answer(reply, Success, Has("damaged-data") ? data.substr(0, data.size() / 2) : data);
    } catch (const std::runtime_error&) {
        Answer(reply, InternalError, {});
    }
}

void LocalSavedGamesService::Commit(const SavedGame& slot, const Bytes& data,
                                    Reply<ESavedGameStatus, SavedGame> reply) {
    if (const auto status = data.size() > Files::MaxSize ? BadInputError : StatusOf("commit"); status != Success)
        return Answer(reply, status, {});

    // Commit appends and Prune keeps the order, so the last entry has the highest number: after 2
    // and 5 comes 6. Numbers start at 1, which leaves 0 free to mean "keep none" in Prune.
    Version version{slot, _versions.empty() ? 1 : SaturatingAdd(_versions.back().number, 1)};
    version.lastModified = Time::Utc();
    try {
        // If this fails, the list has not been touched yet and the slot still has its earlier
        // version.
        Files::Replace(DataFile(version.number), data);
    } catch (const std::runtime_error&) {
        return Answer(reply, InternalError, {});
    }
    // Once the numbers have run out, the last one is written over, and names only this version.
    std::erase_if(_versions, [&](const Version& kept) { return kept.number == version.number; });
    _versions.push_back(version);
    // Prune saves the list itself, so only the branch that keeps the older versions has to save
    // here.
    if (Has("conflict"))
        SaveState(_versions);
    else
        Prune(slot.filename, version.number);
    Answer(reply, Success, AsReported(version));
}

void LocalSavedGamesService::Delete(const SavedGame& slot, Reply<ESavedGameStatus> reply) {
    const ESavedGameStatus status = StatusOf("delete");
    if (status == Success)
        Prune(slot.filename);
    Answer(reply, status);
}

// The order of the checks decides which error is told: signed out and offline at once gives
// AuthenticationError, not TimeoutError.
ESavedGameStatus LocalSavedGamesService::StatusOf(const std::string& request, bool needsNetwork) const {
    if (!Services::Get<ISignInService>().IsAuthenticated())
        return AuthenticationError;
    // The versions that could not be read are not taken for none, which would give their numbers again.
    if (HasUnreadableFiles())
        return InternalError;
    // Only FetchAll and Open can pass false here, for ReadCacheOrNetwork, and so still work
    // offline.
    if (needsNetwork && IsOffline())
        return TimeoutError;
    return Has(request + "-fails") ? InternalError : Success;
}

const LocalSavedGamesService::Version* LocalSavedGamesService::Newest(const std::string& filename) const {
    const Version* newest = nullptr;
    for (const Version& version : _versions) {
        // With equal times the later entry wins, which is the later commit.
        if (version.filename == filename && (!newest || version.lastModified >= newest->lastModified))
            newest = &version;
    }
    return newest;
}

SavedGame LocalSavedGamesService::AsReported(const Version& version) const {
    // Copies only the SavedGame part; the version's number stays inside this class.
    SavedGame slot = version;
    if (Has("no-played-time"))
        slot.totalTimePlayed.reset();
    return slot;
}

// Commit counts on the list being saved even when no version is dropped.
void LocalSavedGamesService::Prune(const std::string& filename, int keptNumber) {
    std::vector<Version> kept;
    std::vector<std::filesystem::path> unused;
    for (const Version& version : _versions) {
        if (version.filename == filename && version.number != keptNumber)
            unused.push_back(DataFile(version.number));
        else
            kept.push_back(version);
    }
    // The list goes first, so that it never names a file that is gone.
    SaveState(_versions = std::move(kept));
    for (const auto& file : unused)
        WarnOnFailure(file, [&] { Files::Remove(file); });
}

}
