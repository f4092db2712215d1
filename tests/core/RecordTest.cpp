/*
 * Pins the MessagePack bytes that records are stored as, and what decoding accepts or refuses. A
 * struct is written as an array of the values its Fields method ties, in that order and without
 * names, unless it brings its own Write and Read.
 */
#include "framework/core/persistence/Record.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

using namespace std::string_literals;

enum class ERarity { Common, Rare = 200 };

struct Entry {
    std::string key;
    // Not 0, so that the tests can tell a missing field, which is read as 0, from one left at its
    // initial value.
    int index = -1;
    auto Fields() { return std::tie(key, index); }
    bool operator==(const Entry&) const = default;
};

struct Everything {
    bool flag = false;
    std::uint32_t level = 0;
    double amount = 0;
    float rate = 0;
    ERarity rarity = ERarity::Common;
    std::optional<std::string> name;
    std::vector<std::optional<Entry>> entries;
    std::optional<std::vector<int>> words;
    auto Fields() { return std::tie(flag, level, amount, rate, rarity, name, entries, words); }
    bool operator==(const Everything&) const = default;
};

// Values sit at the edges of the encodings: 127 fits in one byte and 128 does not, -33 is just
// below the one-byte negatives, and 70000 needs 32 bits. The accented letter takes two bytes, so
// the key's length is 3.
const Everything sample{true, 70000, 100.0, 2.0f, ERarity::Rare, {}, {Entry{"né", -33}, {}}, std::vector{127, 128, -1}};

TEST(Record, IsWrittenByteForByteAndReadBack) {
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end.
    const Bytes bytes =
        "\x98\xc3\xce\x00\x01\x11\x70\xcb\x40\x59\x00\x00\x00\x00\x00\x00\xca\x40\x00\x00\x00\xcc\xc8\xc0"
        "\x92\x92\xa3n\xc3\xa9\xd0\xdf\xc0\x93\x7f\xcc\x80\xff"s;
    EXPECT_EQ(EncodeRecord(sample), bytes);
    EXPECT_EQ(DecodeRecord<Everything>(bytes + "the tail of an older record"), sample);
    // Every cut, down to no bytes at all, must be refused rather than give a partly filled record.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(DecodeRecord<Everything>(bytes.substr(0, length)), RecordError) << length;
}

TEST(Record, ToleratesOlderAndNewerLayouts) {
    // Missing fields and a nil string become empty or 0, wider integers are accepted, and extra
    // elements are skipped. The last case nests 500,000 arrays in an extra element: skipping them
    // with one call per level could exhaust the stack.
    const std::pair<Bytes, std::optional<Entry>> cases[] = {
        {"\xc0"s, std::nullopt},
        {"\x90"s, Entry{"", 0}},
        {"\x91\xa1k"s, Entry{"k", 0}},
        {"\x92\xc0\xd2\x00\x00\x00\x05"s, Entry{"", 5}},
        {"\xdc\x00\x04\xa1k\x07\x81\xa1x\x92\x01\x02\xc4\x01z"s, Entry{"k", 7}},
        {"\x93\xa1k\x07"s + Bytes(500'000, '\x91') + '\x01', Entry{"k", 7}},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(DecodeRecord<Entry>(bytes), expected) << testing::PrintToString(bytes.substr(0, 20));

    // The first entry's extra element must be skipped exactly, or the second would be read from
    // the wrong byte.
    const auto afterLongerElement = DecodeRecord<std::vector<Entry>>("\x92\x93\xa1x\x01\x91\x09\x92\xa1y\x02"s);
    EXPECT_EQ(afterLongerElement, (std::vector<Entry>{{"x", 1}, {"y", 2}}));
}

TEST(Record, RefusesWrongTypesAndImpossibleSizes) {
    // Nil is refused for an integer, as is 0x80000000, one more than an int holds. Huge counts
    // with no data behind them must fail, even in an element that is only skipped.
    for (const Bytes& bytes :
         {"\x05"s, "\x80"s, "\xc1"s, "\x92\x01\x02"s, "\x92\xa1k\xa1k"s, "\x92\xa1k\xc0"s,
          "\x92\xa1k\xce\x80\x00\x00\x00"s, "\x92\xa1k\xdd\xff\xff\xff\xff"s, "\xdd\xff\xff\xff\xff"s,
          "\x91\xdb\xff\xff\xff\xff"s, "\x93\xa1k\x01\xdf\x7f\xff\xff\xff"s})
        EXPECT_THROW(DecodeRecord<Entry>(bytes), RecordError) << testing::PrintToString(bytes);
}

TEST(Record, MayHaveALayoutOfItsOwn) {
    struct Bare {
        int step = 0;
        std::int64_t end = 0;
        // There is no array header here, so Read must take the values in the order Write puts
        // them.
        void Write(RecordWriter& writer) const { writer.Write(step), writer.Write(end); }
        void Read(RecordReader& reader) { reader.Read(step), reader.Read(end); }
    };
    const Bytes bytes = "\x03\xcf\x00\x00\x01\x00\x00\x00\x00\x00"s;
    EXPECT_EQ(EncodeRecord(Bare{3, 1LL << 40}), bytes);
    EXPECT_EQ(DecodeRecord<Bare>(bytes)->end, 1LL << 40);
}

using RecordFile = GameTest;

TEST_F(RecordFile, IsUnderstoodByAnIndependentReader) {
    WriteFile("sample.gd", EncodeRecord(sample));
    // Needs Python with msgpack installed. ascii() keeps the output free of the locale's encoding.
    const std::string command = fmt::format("cd '{}' && /usr/bin/python3 -c \"import msgpack; "
                                            "print(ascii(msgpack.unpackb(open('sample.gd', 'rb').read())))\" > decoded",
                                            dataFolder.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFile("decoded"), "[True, 70000, 100.0, 2.0, 200, None, [['n\\xe9', -33], None], [127, 128, -1]]\n");
}

}
}
