#include "engine/core/GameFailure.h"
#include "framework/core/persistence/Record.h"
#include "framework/production/generators/GeneratorsModule.h"
#include "framework/services/purchases/DeliveredPurchases.h"
#include "platform/files/FileWriter.h"
#include "support/GameTest.h"

#include <cstdlib>
#include <limits>

namespace {
thread_local long allocations = 0;
/// Larger blocks fail, as when memory runs out.
thread_local std::size_t largestBlock = std::numeric_limits<std::size_t>::max();
}

// These replace the allocator of this whole test program, in order to count its calls.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (size <= largestBlock)
        if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
            return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return size <= largestBlock ? std::malloc(std::max<std::size_t>(size, 1)) : nullptr;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace com::Ostavel::HalcyraFramework {
namespace {

TEST_F(GameTest, AProductionTickAllocatesNothing) {
    Boot();
    GeneratorsController& tower = Get<GeneratorsModule>().Controller();
    int cycles = 0;
    for (const auto& shop : tower.Generators()) {
        shop->SetLevel(100);
        shop->OnCurrencyStore.Subscribe(nullptr, [&cycles] { ++cycles; });
    }
    RunFrames();
    ASSERT_GT(std::exchange(allocations, 0), 0);

    for (int tick = 0; tick < 1000; ++tick)
        static_cast<IUpdatable&>(tower).OnUpdate();
    EXPECT_EQ(allocations, 0);
    EXPECT_GE(cycles, 10);
}

struct ListOfIds {
    auto Fields() { return std::tie(transactions); }
    std::vector<std::string> transactions;
};

class OutOfMemoryTest : public GameTest {
protected:
    /// Loads the list of those ids while no block over `largest` can be had, and expects the game to stop.
    void ExpectTheListToStopTheGame(const ListOfIds& ids, std::size_t largest) {
        WriteFile("DeliveredPurchases.gd", EncodeRecord(ids));
        const auto file = dataFolder / "DeliveredPurchases.gd";
        const auto size = std::filesystem::file_size(file);
        StartPlatform();

        InAppPurchases::DeliveredPurchases list;
        largestBlock = largest;
        EXPECT_THROW(list.Load(file), GameStopped);
        largestBlock = std::numeric_limits<std::size_t>::max();
        EXPECT_THAT(GameFailure::Reason(),
                    testing::StartsWith("the save " + file.string() +
                                        " cannot be read (Cannot allocate memory), and the game stops rather than "
                                        "write over it"));
        EXPECT_FALSE(list.Contains(ids.transactions.front()));
        list.Add("GPA.3312-0001");
        FileWriter::Flush();
        EXPECT_EQ(std::filesystem::file_size(file), size);
        EXPECT_EQ(CountLogged("damaged"), 0);
    }
};

// Memory that runs out as the delivered list is read, or as it is decoded, is a failure of the read, never damage: the
// game stops, naming the list, rather than take it for empty and let the store deliver its orders again; nothing is
// written over it. Before, the list was logged as damaged and emptied.
TEST_F(OutOfMemoryTest, ADeliveredListThatMemoryCannotHoldAsItIsReadStopsTheGameAndIsKept) {
    ListOfIds ids;
    for (int i = 0; i < 400'000; ++i)
        ids.transactions.push_back(fmt::format("GPA.{:04}-{:04}-{:04}-t{:x}", i % 9973, i % 7919, i, i));
    // More than the largest block: its bytes cannot be had.
    ASSERT_GT(EncodeRecord(ids).size(), 8u << 20);
    ExpectTheListToStopTheGame(ids, 8 << 20);
}

TEST_F(OutOfMemoryTest, ADeliveredListThatMemoryCannotHoldAsItIsDecodedStopsTheGameAndIsKept) {
    // A million short ids kept whole: their bytes fit in a block, the table that looks them up does not.
    ListOfIds ids;
    for (int i = 0; i < 1'000'000; ++i) {
        std::string id(5, 'a');
        for (int place = 0, rest = i; place < 5; ++place, rest /= 26)
            id[static_cast<std::size_t>(place)] = static_cast<char>('a' + rest % 26);
        ids.transactions.push_back(std::move(id));
    }
    ASSERT_LT(EncodeRecord(ids).size(), 7u << 20);
    ExpectTheListToStopTheGame(ids, 7 << 20);
}

}
}
