// JSON from outside: the remote configuration's documents, and a store receipt, whose "Payload" is a JSON text whose
// "json" is a JSON text in turn. Only DataError may come out, and what is read can be written and read again.
#include "engine/content/Data.h"

namespace {

using namespace com::Ostavel;

void Walk(const Data& data) {
    switch (data.GetKind()) {
    case Data::Kind::List:
        for (const Data& item : data.Items())
            Walk(item);
        break;
    case Data::Kind::Map:
        for (const auto& entry : data.Entries())
            Walk(entry.value);
        break;
    case Data::Kind::Number:
        (void)data.AsDouble();
        (void)data.AsText();
        break;
    default: break;
    }
}

/// The nested text under `key`, as a receipt holds it.
void ReadInner(const Data& data, std::string_view key, int depth) {
    const Data* inner = data.IsMap() ? data.Find(key) : nullptr;
    if (!inner || !inner->IsText() || depth > 2)
        return;
    try {
        const Data nested = Json::Parse(inner->AsText());
        Walk(nested);
        ReadInner(nested, depth == 0 ? "json" : "orderId", depth + 1);
    } catch (const DataError&) {
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    try {
        const Data data = Json::Parse({reinterpret_cast<const char*>(bytes), size});
        Walk(data);
        ReadInner(data, "Payload", 0);
        const std::string written = Json::Write(data);
        if (Json::Write(Json::Parse(written)) != written)
            __builtin_trap();
    } catch (const DataError&) {
    }
    return 0;
}
