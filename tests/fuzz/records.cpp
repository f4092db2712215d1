// A save file as read from the disk: every kind of field a record may have, nested. Only RecordError may come out.
#include "framework/core/persistence/Record.h"

namespace {

using namespace com::Ostavel::HalcyraFramework;

enum class Kind : std::int8_t { A, B };

struct Inner {
    std::string key;
    double amount = 0;
    std::optional<std::int64_t> when;
    auto Fields() { return std::tie(key, amount, when); }
};

struct Outer {
    bool flag = false;
    std::uint32_t level = 0;
    Kind kind = Kind::A;
    float rate = 0;
    std::vector<Inner> inners;
    std::optional<Inner> spare;
    std::vector<std::vector<std::string>> names;
    std::uint8_t small = 0;
    auto Fields() { return std::tie(flag, level, kind, rate, inners, spare, names, small); }
};

}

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
