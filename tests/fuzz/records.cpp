// A save file as read from the disk (see Outer.h). Only RecordError may come out.
#include "Outer.h"

using namespace com::Ostavel::HalcyraFramework;
using Fuzz::Outer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        Outer record;
        RecordReader(bytes).Read(record);
        RecordWriter writer;
        writer.Write(record);
        // What was read is written back as a record that reads the same.
        Outer again;
        RecordReader(writer.Take()).Read(again);
        if (again.inners.size() != record.inners.size() || again.names != record.names)
            __builtin_trap();
    } catch (const RecordError&) {
    }
    return 0;
}
