/*
 * Turns values into MessagePack bytes and back. Writing hands each value to the msgpack library,
 * which appends to the writer's buffer. Reading takes bytes off the front: container headers are
 * parsed here, and the library decodes one scalar at a time. A failed read throws RecordError and
 * does not put back what it has consumed.
 */
#include "framework/core/persistence/Record.h"

#include <msgpack.h>

namespace com::Ostavel::HalcyraFramework::inline Persistence {
namespace {

/// Runs one of the library's packing functions onto the end of `bytes`.
template <class Function, class... Args>
void Pack(Bytes& bytes, Function pack, Args... args) {
    msgpack_packer packer;
    msgpack_packer_init(&packer, &bytes, [](void* output, const char* data, std::size_t size) {
        static_cast<Bytes*>(output)->append(data, size);
        return 0;
    });
    pack(&packer, args...);
}

/// The first byte of each form of a container's header.
struct HeaderForms {
    // The low four bits of a fixed byte hold the count; the other two forms are followed by a
    // big-endian count of 2 or 4 bytes.
    std::uint8_t fixed, count16, count32;
};
constexpr HeaderForms ArrayForms{0x90, 0xdc, 0xdd};
constexpr HeaderForms MapForms{0x80, 0xde, 0xdf};

std::uint8_t Peek(std::string_view bytes) {
    if (bytes.empty())
        throw RecordError("the record is cut short");
    return static_cast<std::uint8_t>(bytes.front());
}

std::uint8_t TakeByte(std::string_view& bytes) {
    const std::uint8_t byte = Peek(bytes);
    bytes.remove_prefix(1);
    return byte;
}

// The library allocates whatever count a container claims, so it is given scalars only and headers are read here.
std::optional<std::size_t> TakeHeader(std::string_view& bytes, HeaderForms forms) {
    const std::uint8_t first = Peek(bytes);
    // 0x93 is an array of 3: the high half names the form and the low half is the count.
    if ((first & 0xf0) == forms.fixed)
        return TakeByte(bytes) & 0x0f;
    // Nothing has been consumed yet, so the caller can try another form on the same bytes.
    if (first != forms.count16 && first != forms.count32)
        return std::nullopt;

    bytes.remove_prefix(1);
    std::size_t count = 0;
    // For dc 01 02 the count is 1 and then 1 * 256 + 2 = 258.
    for (int left = first == forms.count16 ? 2 : 4; left > 0; --left)
        count = count << 8 | TakeByte(bytes);
    // An element takes at least one byte, so a larger count cannot be true. This bounds the loops
    // that run on such a count by the size of the input.
    if (count > bytes.size())
        throw RecordError("the record is cut short");
    return count;
}

/// A string in the result points into `bytes`.
msgpack_object TakeScalar(std::string_view& bytes) {
    // An empty list throws as well, since the test is for a header and not for its count.
    if (TakeHeader(bytes, ArrayForms) || TakeHeader(bytes, MapForms))
        throw RecordError("found a list where a single value belongs");

    msgpack_unpacked unpacked;
    msgpack_unpacked_init(&unpacked);
    std::size_t used = 0;
    const msgpack_unpack_return result = msgpack_unpack_next(&unpacked, bytes.data(), bytes.size(), &used);
    // Copied out before the destroy call below releases the library's own memory.
    const msgpack_object value = unpacked.data;
    msgpack_unpacked_destroy(&unpacked);
    if (result != MSGPACK_UNPACK_SUCCESS)
        throw RecordError("the record is damaged or cut short");
    bytes.remove_prefix(used);
    return value;
}

}

void RecordWriter::WriteNil() {
    Pack(_bytes, msgpack_pack_nil);
}

void RecordWriter::WriteBool(bool value) {
    Pack(_bytes, value ? msgpack_pack_true : msgpack_pack_false);
}

void RecordWriter::WriteSigned(std::int64_t value) {
    Pack(_bytes, msgpack_pack_int64, value);
}

void RecordWriter::WriteUnsigned(std::uint64_t value) {
    Pack(_bytes, msgpack_pack_uint64, value);
}

void RecordWriter::WriteReal(float value) {
    Pack(_bytes, msgpack_pack_float, value);
}

void RecordWriter::WriteReal(double value) {
    Pack(_bytes, msgpack_pack_double, value);
}

void RecordWriter::WriteString(std::string_view value) {
    // This packs only the length; the text itself has to follow it.
    Pack(_bytes, msgpack_pack_str, value.size());
    _bytes += value;
}

void RecordWriter::WriteArrayHeader(std::size_t count) {
    Pack(_bytes, msgpack_pack_array, count);
}

bool RecordReader::SkipNil() {
    constexpr std::uint8_t Nil = 0xc0;
    if (Peek(_rest) != Nil)
        return false;
    _rest.remove_prefix(1);
    return true;
}

// Counts the values still to pass over instead of recursing, so deep nesting costs no stack. For
// [1, [2, 3]] the count goes 1, 2, 1, 2, 1, 0.
void RecordReader::Skip(std::size_t values) {
    for (; values > 0; --values) {
        if (const auto elements = TakeHeader(_rest, ArrayForms))
            values += *elements;
        else if (const auto pairs = TakeHeader(_rest, MapForms))
            values += 2 * *pairs;
        else
            TakeScalar(_rest);
    }
}

bool RecordReader::ReadBool() {
    const msgpack_object value = TakeScalar(_rest);
    if (value.type != MSGPACK_OBJECT_BOOLEAN)
        throw RecordError("expected true or false");
    return value.via.boolean;
}

std::int64_t RecordReader::ReadInteger() {
    const msgpack_object value = TakeScalar(_rest);
    // The library gives non-negative numbers the positive type even when they were packed as
    // signed, so a signed field can arrive as either.
    if (value.type == MSGPACK_OBJECT_NEGATIVE_INTEGER)
        return value.via.i64;
    if (value.type != MSGPACK_OBJECT_POSITIVE_INTEGER)
        throw RecordError("expected an integer");
    if (!std::in_range<std::int64_t>(value.via.u64))
        throw RecordError("an integer is out of range");
    return static_cast<std::int64_t>(value.via.u64);
}

double RecordReader::ReadReal() {
    const msgpack_object value = TakeScalar(_rest);
    switch (value.type) {
    case MSGPACK_OBJECT_FLOAT32:
    // The library widens a stored float to double, so f64 serves both.
    case MSGPACK_OBJECT_FLOAT64: return value.via.f64;
    case MSGPACK_OBJECT_POSITIVE_INTEGER: return static_cast<double>(value.via.u64);
    case MSGPACK_OBJECT_NEGATIVE_INTEGER: return static_cast<double>(value.via.i64);
    default: throw RecordError("expected a number");
    }
}

std::string RecordReader::ReadString() {
    const msgpack_object value = TakeScalar(_rest);
    if (value.type != MSGPACK_OBJECT_STR)
        throw RecordError("expected a text");
    // Copies the text, which until here still lies in the record's bytes.
    return {value.via.str.ptr, value.via.str.size};
}

std::size_t RecordReader::ReadArrayHeader() {
    // With 0, ReadArrayOf blanks every field and a vector stays empty.
    if (SkipNil())
        return 0;
    if (const auto count = TakeHeader(_rest, ArrayForms))
        return *count;
    throw RecordError("expected an array");
}

}
