#pragma once

#include "engine/content/Codec.h"
#include "engine/core/Routines.h"
#include "platform/services/Services.h"

#include <filesystem>

namespace com::Ostavel {

/// The base of the stand-ins for outside services: a name with faults that can be switched on (ServiceFaults),
/// answers that take time, and files in the data folder's "services" folder. List each in `ProvideLocalServices`.
class LocalService : public Tracked {
public:
    /// Seconds that an answer takes: enough to come on a later frame, as a phone's services do. The start waits
    /// for some ten answers in turn, so this is also most of the loading picture's time.
    static constexpr double Latency = 0.01;
    static constexpr double SlowLatency = 3;

protected:
    /// `faults` are the service's own; "slow" and "offline" come with every service.
    explicit LocalService(std::string name, std::vector<std::string> faults = {});

    bool Has(std::string_view fault) const;
    /// The service must still answer, with its kind of failure.
    bool IsOffline() const;

    // Both take the latency, which "slow" lengthens, plus `extraSeconds`, and run through the freeze of an advert.
    /// For work that changes the service's state: it is done even if whoever asked is gone.
    RoutineHandle Later(Callback work, double extraSeconds = 0) const;
    template <class... Args>
    void Answer(Reply<Args...> reply, std::type_identity_t<std::decay_t<Args>>... args) const {
        Later([=] { reply(args...); });
    }

    // What the service remembers over restarts: any value with a Codec, kept as JSON in "<name>.state.json".
    /// A damaged file gives a warning and a new state.
    template <class T>
    T LoadState() const {
        T state{};
        ReadJson(StateFile(), [&state](const Data& data) { state = Read<T>(data, {.lenient = true}); });
        return state;
    }
    /// False, after a warning, when the file could not be written.
    template <class T>
    bool SaveState(const T& state) const {
        return WriteState(ToJson(state));
    }

    /// Adds one line to "<name>.log", for a person to read. False, after a warning, when it could not.
    bool Record(std::string line) const;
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

    std::string _name;
};

}
