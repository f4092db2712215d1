/*
 * Plays the whole game once to make a set of saves, then boots it again for each of those files
 * with that one damaged and the others restored. The `damages` table supplies the test's
 * parameter: a function from a good file's bytes to bad ones, which for well-formed rubbish goes
 * through `Absurd` and `Replace`. After each boot the coins and the bakery's level are compared
 * with those of the first run, and one more level is bought to show that play goes on.
 */
#include "engine/core/Diagnostics.h"
#include "game/scene/tower/ClosedGeneratorPanel.h"
#include "game/scene/tower/GeneratorPanel.h"
#include "game/scene/tower/GeneratorsView.h"
#include "game/scene/tower/OpenedGeneratorPanel.h"
#include "support/GameTest.h"

#include <bit>
#include <random>

namespace com::Ostavel::Mirefold {
namespace {

/// The version header in front of some records.
constexpr size_t headerSize = 4;

/// Walks one MessagePack value and puts `number` in the place of every float and every wide integer, which keeps
/// the record well-formed. Returns where the value ends.
size_t Replace(Bytes& bytes, size_t at, double number) {
    // Reads and writes go through `at()`, so a walk that runs off the end throws, which `Absurd`
    // takes for a wrong start. The cast keeps bytes from 0x80 up from turning negative.
    const auto byte = [&](size_t offset) { return static_cast<std::uint8_t>(bytes.at(at + offset)); };
    const auto big = [&](size_t offset, int width) {
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i)
            value = value << 8 | byte(offset + i);
        return value;
    };
    // MessagePack is big-endian, so the lowest byte goes last: 0x7fff in two bytes is written as
    // ff, then 7f in front of it.
    const auto put = [&](size_t offset, std::uint64_t value, int width) {
        for (int i = width - 1; i >= 0; --i, value >>= 8)
            bytes.at(at + offset + i) = static_cast<char>(value & 0xff);
    };
    // Each child starts where the one before it ended; with a count of 0 the value ends right
    // after its header.
    const auto many = [&](size_t offset, std::uint64_t count) {
        size_t end = at + offset;
        for (std::uint64_t i = 0; i < count; ++i)
            end = Replace(bytes, end, number);
        return end;
    };
    const std::uint8_t type = byte(0);
    if (type <= 0x7f || type >= 0xe0 || type == 0xc0 || type == 0xc2 || type == 0xc3)
        return at + 1;
    if ((type & 0xf0) == 0x90)
        return many(1, type & 0x0f);
    // An entry is a key and a value, so 0x82 is followed by four values.
    if ((type & 0xf0) == 0x80)
        return many(1, 2 * (type & 0x0f));
    if ((type & 0xe0) == 0xa0)
        return at + 1 + (type & 0x1f);
    switch (type) {
    case 0xca: put(1, std::bit_cast<std::uint32_t>(static_cast<float>(number)), 4); return at + 5;
    case 0xcb: put(1, std::bit_cast<std::uint64_t>(number), 8); return at + 9;
    case 0xcc:
    case 0xcd:
    case 0xce:
    case 0xcf: {
        const int width = 1 << (type - 0xcc);
        // Unsigned numbers have no negatives, so those become 0. The rest, NaN included since it
        // is not below 0, become all ones, of which `put` keeps the low `width` bytes.
        put(1, number < 0 ? 0 : ~std::uint64_t(0), width);
        return at + 1 + width;
    }
    case 0xd0:
    case 0xd1:
    case 0xd2:
    case 0xd3: {
        const int width = 1 << (type - 0xd0);
        // The lowest or highest signed value of that width: for one byte, 1 << 7 is 0x80, or -128,
        // and 64 ones shifted right by 57 leave 0x7f, or 127.
        put(1, number < 0 ? std::uint64_t(1) << (8 * width - 1) : ~std::uint64_t(0) >> (65 - 8 * width), width);
        return at + 1 + width;
    }
    case 0xd9:
    case 0xc4: return at + 2 + big(1, 1);
    case 0xda:
    case 0xc5: return at + 3 + big(1, 2);
    case 0xdb:
    case 0xc6: return at + 5 + big(1, 4);
    case 0xdc: return many(3, big(1, 2));
    case 0xdd: return many(5, big(1, 4));
    case 0xde: return many(3, 2 * big(1, 2));
    case 0xdf: return many(5, 2 * big(1, 4));
    // A type byte, a kind byte and 1 to 16 bytes of data: 0xd4 takes 3 bytes in all and 0xd8 takes
    // 18.
    case 0xd4: return at + 3;
    case 0xd5: return at + 4;
    case 0xd6: return at + 6;
    case 0xd7: return at + 10;
    case 0xd8: return at + 18;
    case 0xc7: return at + 3 + big(1, 1);
    case 0xc8: return at + 4 + big(1, 2);
    case 0xc9: return at + 6 + big(1, 4);
    default: throw std::runtime_error(fmt::format("not MessagePack: 0x{:02x}", type));
    }
}

/// Most records are one value; some are several in a row, and some have a version header in front.
Bytes Absurd(const Bytes& bytes, double number) {
    // Each try starts from a new copy, so what a failed walk has already overwritten does not
    // reach the next one.
    for (const size_t start : {size_t(0), headerSize}) {
        try {
            Bytes absurd = bytes;
            for (size_t at = start; at < absurd.size();)
                at = Replace(absurd, at, number);
            return absurd;
        } catch (const std::exception&) {
        }
    }
    throw std::runtime_error("neither a record nor a record behind a header");
}

struct Damage {
    const char* name;
    /// Null for a file that is missing.
    std::function<Bytes(const Bytes&)> make;
    /// A record of the right shape, with absurd values.
    bool isWellFormed = false;
    /// Unreadable, which must be reported.
    bool isLogged = false;
};

const Damage damages[] = {
    {"missing", nullptr},
    {"empty", [](const Bytes&) { return Bytes(); }},
    {"truncated", [](const Bytes& bytes) { return bytes.substr(0, bytes.size() / 2); }, false, true},
    {"random",
     [](const Bytes& bytes) {
         // Seeded by the size, so files of equal length get the same noise in every run and a
         // failure can be repeated. The 16 extra bytes give even an empty file some noise.
         std::mt19937 whim(static_cast<std::uint32_t>(bytes.size()));
         Bytes noise(bytes.size() + 16, '\0');
         for (char& byte : noise)
             byte = static_cast<char>(whim());
         return noise;
     },
     false, true},
    {"huge", [](const Bytes& bytes) { return Absurd(bytes, 1e308); }, true},
    {"negative", [](const Bytes& bytes) { return Absurd(bytes, -1e300); }, true},
    {"not a number", [](const Bytes& bytes) { return Absurd(bytes, std::nan("")); }, true},
    {"infinite", [](const Bytes& bytes) { return Absurd(bytes, INFINITY); }, true},
};

// GoogleTest finds this by its name and prints the damage's name in its messages.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

struct Progress {
    double coins = 0;
    std::uint32_t bakery = 0;
};

class RubbishSaves : public GameTest, public testing::WithParamInterface<Damage> {
protected:
    GeneratorsView& Tower() const { return *Scenes::Find<GeneratorsView>(); }
    Generator& Bakery() const { return Tower().GeneratorsPanels()[0]->GetGenerator(); }
    void SetCoins(double amount) const {
        CurrencyView& counter = Tower().PurchaseCurrencyView();
        counter.Currency().Set(amount);
        counter.Currency().Sync();
        counter.Init();
    }
    Progress Now() const { return {Tower().PurchaseCurrencyView().Currency().Value(), Bakery().Level()}; }
    /// Buys a level of the bakery through its panel, opening the shop first if need be.
    void BuyLevel() {
        SetCoins(1e30);
        const std::uint32_t before = Bakery().Level();
        auto& panel = Tower().GeneratorsPanels()[0]->CurrentPanel();
        // The pointer cast gives null for a panel of another kind; the reference cast below throws
        // if the panel is not an opened one either.
        if (auto* closed = dynamic_cast<ClosedGeneratorPanel*>(&panel))
            closed->Purchase();
        else
            dynamic_cast<OpenedGeneratorPanel&>(panel).Upgrade();
        RunSeconds(0.5);
        EXPECT_EQ(Bakery().Level(), before + 1) << "no level could be bought";
    }
};

TEST_P(RubbishSaves, EachFileDamagedAloneCostsOnlyItsOwnFeature) {
    const Progress saved = EarlierRun([&] {
        BootWholeGame();
        BuyLevel();
        for (int level = 0; level < 8; ++level)
            BuyLevel();
        // Each purchase began by setting the balance to 1e30, so it is brought down to a modest
        // sum before the run ends.
        SetCoins(12345);
        RunSeconds(2);
        return Now();
    });
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
        if (entry.path().extension() == ".gd" || entry.path().filename() == "preferences.json")
            files[entry.path().filename()] = ReadFile(entry.path().filename());
    }
    ASSERT_GT(files.size(), 10);
    // The finished tutorials' records are in the folder now, and are left as the damage made them.
    termsAccepted = false;

    for (const auto& [damaged, contents] : files) {
        SCOPED_TRACE(fmt::format("{} {}", damaged, GetParam().name));
        // The round before played on from these files, so all of them are put back; otherwise its
        // damage and its purchase would carry over into this one.
        for (const auto& [name, original] : files)
            WriteFile(name, original);
        const bool isRecord = damaged.ends_with(".gd");
        // The settings are JSON, which has no room for such numbers.
        if (!isRecord && GetParam().isWellFormed)
            continue;
        if (GetParam().make)
            WriteFile(damaged, GetParam().make(contents));
        else
            std::filesystem::remove(dataFolder / damaged);

        EarlierRun([&] {
            BootWholeGame();
            // Tutorials that are over never read their files again.
            const bool isRead = CountLogged("Loading data from " + (dataFolder / damaged).string()) > 0;
            if (GetParam().isLogged && isRecord && isRead) {
                EXPECT_GT(CountLogged(damaged + ":"), 0) << "the damage went unreported";
            }
            RunSeconds(3);
            // Taken before `BuyLevel`, which overwrites the coins. A NaN balance fails the check
            // below too, as it is not at least 0.
            const Progress now = Now();
            // Whatever the file held, the player has coins to earn and spend again.
            EXPECT_GE(now.coins, 0);
            if (!damaged.starts_with("Economy_")) {
                EXPECT_GE(now.coins, saved.coins);
            }
            if (!damaged.starts_with("GeneratorsModule_")) {
                EXPECT_EQ(now.bakery, saved.bakery);
            }
            BuyLevel();
            RunSeconds(2);
            EXPECT_EQ(Diagnostics::UncaughtErrors(), 0);
        });
    }
}

// GoogleTest allows no spaces in these names, so "not a number" becomes "not_a_number".
INSTANTIATE_TEST_SUITE_P(, RubbishSaves, testing::ValuesIn(damages), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, ' ', '_');
    return name;
});

}
}
