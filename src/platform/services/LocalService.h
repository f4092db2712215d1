#pragma once

#include "engine/content/Codec.h"
#include "engine/core/Routines.h"
#include "platform/files/Files.h"
#include "platform/services/Services.h"

#include <filesystem>

namespace com::Ostavel {

/// The base of the stand-ins for outside services: a name with faults that can be switched on (ServiceFaults),
/// answers that take time, and files in the data folder's "services" folder. List each in `ProvideLocalServices`.
class LocalService : public Tracked {
public:
    /// Seconds that an answer takes: enough to come on a later frame, as a phone's services do. The start waits
    /// for some ten answers in turn, about a tenth of a second of it.
    static constexpr double Latency = 0.01;
    static constexpr double SlowLatency = 3;

protected:
    /// `faults` are the service's own; "slow" and "offline" come with every service.
    explicit LocalService(std::string name, std::vector<std::string> faults = {});

    bool Has(std::string_view fault) const;
    /// The service must still answer, with its kind of failure. So it does, for good, once a file of its own could not
    /// be read.
    bool IsOffline() const;
    /// Whether a file of the service was there and could not be read (see `Load`).
    bool HasUnreadableFiles() const { return _hasUnreadableFiles; }

    // Both take the latency, which "slow" lengthens, plus `extraSeconds`, and run through the freeze of an advert.
    /// For work that changes the service's state: it is done even if whoever asked is gone.
    RoutineHandle Later(Callback work, double extraSeconds = 0) const;
    template <class... Args>
    void Answer(Reply<Args...> reply, std::type_identity_t<std::decay_t<Args>>... args) const {
        Later([=] { reply(args...); });
    }

    // What the service remembers over restarts: any value with a Codec, kept as JSON in "<name>.state.json".
    /// A damaged file gives a warning and a new state; one that cannot be read gives a new state too, but the service
    /// is then unavailable and writes nothing (see `Load`).
    template <class T>
    T LoadState() const {
        T state{};
        Load(StateFile(), Files::MaxSize,
             [&state](std::string_view contents) { state = Read<T>(Json::Parse(contents), {.lenient = true}); });
        return state;
    }
    /// False, after a warning, when the file could not be written, or the service has files that could not be read.
    template <class T>
    bool SaveState(const T& state) const {
        return WriteState(ToJson(state));
    }

    /// Adds one line to "<name>.log", for a person to read, within the log's limit (`Files::LimitOf`), which the
    /// start's check and `LoadLog` read it with. False, after a warning, when it could not, or when the log is full
    /// and `SetLogAside` did not make room.
    bool Record(std::string line) const;
    /// When the log is full: a service whose log a person alone reads may set it aside and begin a new one, saying
    /// true. A service that reads back what it logs keeps it, and the line is refused.
    virtual bool SetLogAside() const { return false; }
    /// Loads "<name>.log" as `Load` does, within the limit that `Record` keeps it to, for a service that reads back
    /// what it logs.
    void LoadLog(const std::function<void(std::string_view)>& read) const;
    /// Hands the file's contents to `read`, unless the file is absent. Damage that `read` throws on is warned of, and
    /// the service goes on without what the file held. A file that is there and cannot be read, as when the disk fails
    /// or memory runs out, is no absence: what it holds is unknown, so after a warning the service is unavailable
    /// (`IsOffline`) for the rest of the process, and writes none of its files; so is one larger than `limit`, which
    /// the start's check has refused already when the limit is the file's own (`Files::LimitOf`). One that is no file
    /// throws, naming it, so that the start is refused.
    void Load(const std::filesystem::path& file, std::size_t limit,
              const std::function<void(std::string_view)>& read) const;
    /// "services/<name><suffix>" in the data folder.
    std::filesystem::path File(std::string_view suffix) const;
    /// Calls `read` if the file exists. False, after a warning, when the file is damaged or `read` throws.
    bool ReadJson(const std::filesystem::path& file, const std::function<void(const Data&)>& read) const;
    /// Runs `work` on the file; false, after a warning that names the file, when it throws.
    bool WarnOnFailure(const std::filesystem::path& file, const Callback& work) const;

    /// Hears of every write of the state (`file`) or the log: the error is null when it landed.
    virtual void OnWrite(const std::filesystem::path& /*file*/, const std::exception* /*error*/) const {}

private:
    std::filesystem::path StateFile() const { return File(".state.json"); }
    bool WriteState(const std::string& json) const;
    /// As WarnOnFailure, and tells OnWrite.
    bool Write(const std::filesystem::path& file, const Callback& work) const;
    void MarkUnreadable(const std::filesystem::path& file, std::string_view failure) const;

    std::string _name;
    mutable bool _hasUnreadableFiles = false;
};

}
