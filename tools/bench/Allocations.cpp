// Counts the main thread's heap allocations by replacing the global operator new. Every form of new and delete is
// replaced, so that each pair meets the same allocator.
#include "Allocations.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <link.h>
#include <map>
#include <new>
#include <vector>

namespace {

// Each thread keeps its own count, so Allocations() answers for the thread that calls it and
// counting needs no lock.
thread_local std::uint64_t count = 0;

constexpr std::size_t tracedDepth = 10;
// Room for 65,536 traces. Once they are used up, Note returns early: later allocations are still
// counted but leave no trace.
constexpr std::size_t tracedMost = 1 << 16;
using Trace = std::array<void*, tracedDepth>;
/// Filled without allocating, since it is written from inside operator new.
std::array<Trace, tracedMost> traces;
std::size_t tracedCount = 0;
// Set while backtrace runs, so that an allocation made inside it on this thread does not enter
// Note's body again and recurse.
thread_local bool isTracing = false;
bool isTracingOn = false;

void Note() {
    if (!isTracingOn || isTracing || tracedCount == tracedMost)
        return;
    isTracing = true;
    Trace& trace = traces[tracedCount++];
    // backtrace writes only the frames it finds. Clearing the rest ends a short trace with null,
    // and lets equal stacks compare equal as map keys even in a slot used by an earlier run.
    trace.fill(nullptr);
    backtrace(trace.data(), static_cast<int>(trace.size()));
    isTracing = false;
}

void* Allocate(std::size_t size) {
    ++count;
    Note();
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++count;
    Note();
    // The size is rounded up with this: 20 bytes aligned to 16 become (20 + 15) / 16 * 16 = 32.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment.
    if (void* block = std::aligned_alloc(align, (size + align - 1) / align * align))
        return block;
    throw std::bad_alloc();
}

}

namespace com::Ostavel::Bench {

std::uint64_t Allocations() {
    return count;
}

void TraceAllocations(bool on) {
    if (on) {
        // The first backtrace loads the unwinder, which allocates.
        Trace warmUp{};
        backtrace(warmUp.data(), static_cast<int>(warmUp.size()));
        // Switching on drops the earlier traces; switching off keeps them for TracedAllocations.
        tracedCount = 0;
    }
    isTracingOn = on;
}

std::string TracedAllocations() {
    Dl_info info{};
    link_map* map = nullptr;
    dladdr1(reinterpret_cast<void*>(&TracedAllocations), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP);
    // The load offset of the program, which changes from run to run; without a map the addresses
    // stay absolute.
    const auto base = map ? map->l_addr : 0;
    std::map<Trace, int> counts;
    // Call this with tracing off: the map's own nodes come from operator new and would add traces
    // during the loop.
    for (std::size_t i = 0; i < tracedCount; ++i)
        ++counts[traces[i]];
    std::vector<std::pair<int, Trace>> sorted;
    for (const auto& [trace, times] : counts)
        sorted.emplace_back(times, trace);
    std::ranges::sort(sorted, std::greater{});
    std::string lines;
    for (const auto& [times, trace] : sorted) {
        lines += fmt::format("{}", times);
        // The first two are this file's own.
        for (std::size_t i = 2; i < trace.size() && trace[i]; ++i)
            lines += fmt::format(" {:#x}", reinterpret_cast<std::uintptr_t>(trace[i]) - base);
        lines += '\n';
    }
    return lines;
}

}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Turns the bad_alloc into null, since an exception leaving a noexcept function ends the program.
// A failed request is counted too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// free takes blocks from both malloc and aligned_alloc, so the delete forms can ignore size and
// alignment.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
