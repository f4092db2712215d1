/*
 * Gives a local service its delayed answers, its fault switches and its files in the "services"
 * folder. Loading through `Load` tells an absent file, an unreadable one and a damaged one apart,
 * and `Record` and `WriteState` both go through `Write`, which reports the result to `OnWrite`.
 * The two sides share `_hasUnreadableFiles`: `MarkUnreadable` sets it and nothing here clears it,
 * so one failed load takes the service offline and stops those writes.
 */
#include "platform/services/LocalService.h"

#include "engine/core/Diagnostics.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"
#include "platform/services/ServiceFaults.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <system_error>

namespace com::Ostavel {

LocalService::LocalService(std::string name, std::vector<std::string> faults) : _name(std::move(name)) {
    // The name must be declared before the first `Has`, since `ServiceFaults::IsOn` throws for a
    // service or a fault it does not know.
    ServiceFaults::Declare(_name, std::move(faults));
}

bool LocalService::Has(std::string_view fault) const {
    return ServiceFaults::IsOn(_name, fault);
}

bool LocalService::IsOffline() const {
    return _hasUnreadableFiles || Has(ServiceFaults::Offline);
}

RoutineHandle LocalService::Later(Callback work, double extraSeconds) const {
    // The fault is looked up when the work is scheduled, so switching "slow" later does not move
    // an answer already on its way. The times add up: 25 extra seconds take 25.01 in all, or 28
    // with "slow" on.
    const double latency = Has(ServiceFaults::Slow) ? SlowLatency : Latency;
    return Routines::After(this, latency + extraSeconds, std::move(work)).Unpausable();
}

bool LocalService::Record(std::string line) const {
    // A line break inside the text would make one entry look like two to whoever reads the log
    // line by line.
    std::ranges::replace(line, '\n', ' ');
    return Write(File(".log"), [&] {
        try {
            Files::AppendLine(File(".log"), line);
        } catch (const std::system_error& failure) {
            // Only a full log that was set aside earns a second try. Any other failure goes on to
            // `Write`, which warns and returns false.
            if (failure.code() != std::errc::file_too_large || !SetLogAside())
                throw;
            // A failure of this second append also leaves for `Write`; there is no third try.
            Files::AppendLine(File(".log"), line);
        }
    });
}

void LocalService::LoadLog(const std::function<void(std::string_view)>& read) const {
    Load(File(".log"), Files::LimitOf(File(".log")), read);
}

void LocalService::Load(const std::filesystem::path& file, std::size_t limit,
                        const std::function<void(std::string_view)>& read) const {
    std::optional<Bytes> contents;
    try {
        contents = Files::ReadIfPresent(file, limit);
    } catch (const std::system_error& failure) {
        // `std::system_error` is a `std::runtime_error`, so this handler has to stand before that
        // one, or a failing disk would stop the game instead of making the service unavailable.
        return MarkUnreadable(file, failure.what());
    } catch (const std::bad_alloc&) {
        return MarkUnreadable(file, "there is not memory enough to read it");
    } catch (const std::runtime_error& failure) {
        // Larger than any the service writes, or no file: either way not the service's own, and not to be taken for
        // none.
        throw std::runtime_error(std::string(failure.what()) +
                                 "; a service of the game keeps what it remembers there, and the game stops rather "
                                 "than start without it (move it out of the folder to start without it)");
    }
    // For an absent file `read` is not called, so `LoadState` returns its value-initialized state.
    if (!contents)
        return;
    // Kept apart from the reading above: an error thrown by `read` may be a `std::runtime_error`
    // too, and here it means damage, which must not stop the start.
    try {
        read(*contents);
    } catch (const std::bad_alloc&) {
        // Running out of memory says nothing about the contents. Treated as damage, it would let
        // the next `SaveState` replace a good file with a new state.
        MarkUnreadable(file, "there is not memory enough to read it");
    } catch (const std::exception& error) {
        // The flag stays clear here, so the service remains available and its next write may
        // replace the damaged file.
        Diagnostics::Warn(Diagnostics::NameOf(typeid(*this)), file.string() + ": " + error.what());
    }
}

void LocalService::MarkUnreadable(const std::filesystem::path& file, std::string_view failure) const {
    // Mutable, because loading is const. The warning takes its name from `typeid(*this)`, which
    // gives the derived service rather than this base.
    _hasUnreadableFiles = true;
    Diagnostics::Warn(Diagnostics::NameOf(typeid(*this)),
                      file.string() + " cannot be read (" + std::string(failure) +
                          "), so the service is unavailable until the game starts again, and writes nothing over it");
}

std::filesystem::path LocalService::File(std::string_view suffix) const {
    // The suffix joins the name before the path is built: "ads" and ".log" give
    // "services/ads.log".
    return DataFolder::Path() / "services" / (_name + std::string(suffix));
}

bool LocalService::ReadJson(const std::filesystem::path& file, const std::function<void(const Data&)>& read) const {
    // An absent file counts as success, with `read` not called. Unlike in `Load`, a failure here
    // leaves the service available.
    return WarnOnFailure(file, [&] {
        if (const std::optional<Bytes> contents = Files::ReadIfPresent(file))
            read(Json::Parse(*contents));
    });
}

bool LocalService::WriteState(const std::string& json) const {
    return Write(StateFile(), [&] { Files::Replace(StateFile(), json + '\n'); });
}

bool LocalService::Write(const std::filesystem::path& file, const Callback& work) const {
    // What a file that could not be read holds is unknown: nothing of the service is written over it, or beside it.
    if (_hasUnreadableFiles) {
        // A refused write ends here without a call to `OnWrite`, which hears only of writes that
        // were tried.
        Diagnostics::Warn(Diagnostics::NameOf(typeid(*this)),
                          file.string() + " is not written, since a file of the service could not be read");
        return false;
    }
    try {
        work();
    } catch (const DecidedChange& error) {
        // Written, and a service's folder stands for a server's disk, which keeps what it was told; a caller takes a
        // failure for nothing written.
        Diagnostics::Warn(Diagnostics::NameOf(typeid(*this)), file.string() + ": " + error.what());
    } catch (const std::exception& error) {
        Diagnostics::Warn(Diagnostics::NameOf(typeid(*this)), file.string() + ": " + error.what());
        // The error lives only as long as this handler, so an override must not keep the pointer.
        OnWrite(file, &error);
        return false;
    }
    OnWrite(file, nullptr);
    return true;
}

// Neither looks at `_hasUnreadableFiles` nor calls `OnWrite`; work that needs either goes through
// `Write`.
bool LocalService::WarnOnFailure(const std::filesystem::path& file, const Callback& work) const {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Diagnostics::Warn(Diagnostics::NameOf(typeid(*this)), file.string() + ": " + error.what());
        return false;
    }
}

}
