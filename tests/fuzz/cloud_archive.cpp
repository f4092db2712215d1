// A saved game downloaded from the cloud, which hands back whatever bytes it holds. Only runtime_error may come out.
#include "framework/core/utilities/Zip.h"
#include "platform/files/FileWriter.h"

#include <stdexcept>

// Reading an archive first lets queued saves finish; here there are none.
void com::Ostavel::FileWriter::Flush() {}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto files = com::Ostavel::HalcyraFramework::Zip::Read({reinterpret_cast<const char*>(data), size});
        (void)files;
    } catch (const std::runtime_error&) {
    }
    return 0;
}
