#include "framework/production/generators/GeneratorsModule.h"
#include "support/GameTest.h"

#include <cstdlib>

namespace {
thread_local long allocations = 0;
}

// These replace the allocator of this whole test program, in order to count its calls.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(std::max<std::size_t>(size, 1));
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

}
}
