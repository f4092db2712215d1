#include "platform/services/LocalService.h"

#include "engine/core/Diagnostics.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"
#include "platform/services/ServiceFaults.h"

#include <algorithm>

namespace com::Ostavel {

LocalService::LocalService(std::string name, std::vector<std::string> faults) : _name(std::move(name)) {
    ServiceFaults::Declare(_name, std::move(faults));
}

bool LocalService::Has(std::string_view fault) const {
    return ServiceFaults::IsOn(_name, fault);
}

bool LocalService::IsOffline() const {
    return Has(ServiceFaults::Offline);
}

RoutineHandle LocalService::Later(Callback work, double extraSeconds) const {
    const double latency = Has(ServiceFaults::Slow) ? SlowLatency : Latency;
    return Routines::After(this, latency + extraSeconds, std::move(work)).Unpausable();
}

bool LocalService::Record(std::string line) const {
    std::ranges::replace(line, '\n', ' ');
    return Write(File(".log"), [&] { Files::AppendLine(File(".log"), line); });
}

std::filesystem::path LocalService::File(std::string_view suffix) const {
    return DataFolder::Path() / "services" / (_name + std::string(suffix));
}

bool LocalService::ReadJson(const std::filesystem::path& file, const std::function<void(const Data&)>& read) const {
    return WarnOnFailure(file, [&] {
        if (const std::optional<Bytes> contents = Files::ReadIfPresent(file))
            read(Json::Parse(*contents));
    });
}

bool LocalService::WriteState(const std::string& json) const {
    return Write(StateFile(), [&] { Files::Replace(StateFile(), json + '\n'); });
}

bool LocalService::Write(const std::filesystem::path& file, const Callback& work) const {
    try {
        work();
    } catch (const DecidedChange& error) {
        // Written, and a service's folder stands for a server's disk, which keeps what it was told; a caller takes a
        // failure for nothing written.
        Diagnostics::Warn(Diagnostics::NameOf(typeid(*this)), file.string() + ": " + error.what());
    } catch (const std::exception& error) {
        Diagnostics::Warn(Diagnostics::NameOf(typeid(*this)), file.string() + ": " + error.what());
        OnWrite(file, &error);
        return false;
    }
    OnWrite(file, nullptr);
    return true;
}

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
