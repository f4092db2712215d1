#include "engine/core/Pool.h"

#include <array>

namespace com::Ostavel {
namespace {

#ifndef __has_feature
#define __has_feature(feature) 0
#endif

// GCC names the sanitizers one way, clang the other.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || __has_feature(address_sanitizer) ||               \
    __has_feature(thread_sanitizer)
constexpr bool pooling = false;
#else
constexpr bool pooling = true;
#endif

/// Sizes are rounded up to a multiple of this, which keeps every block aligned as the heap's are.
constexpr std::size_t granule = alignof(std::max_align_t);
constexpr std::size_t sizes = Pool::Largest / granule;

struct FreeBlock {
    FreeBlock* next;
};

thread_local std::array<FreeBlock*, sizes> freeBlocks{};

std::size_t SizeIndex(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / granule;
}

}

void* Pool::Allocate(std::size_t size) {
    const std::size_t index = SizeIndex(size);
    if (!pooling || index >= sizes)
        return ::operator new(size);
    if (FreeBlock* block = freeBlocks[index]) {
        freeBlocks[index] = block->next;
        return block;
    }
    return ::operator new((index + 1) * granule);
}

void Pool::Free(void* block, std::size_t size) noexcept {
    if (!block)
        return;
    const std::size_t index = SizeIndex(size);
    if (!pooling || index >= sizes) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = freeBlocks[index];
    freeBlocks[index] = freed;
}

}
