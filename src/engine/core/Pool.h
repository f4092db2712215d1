#pragma once

#include <cstddef>
#include <new>

namespace com::Ostavel {

/// Small blocks for what is made and dropped all the time, such as tweens, routines and the records of lifetimes. A
/// freed block is kept for the next one of its size, so that a game in its stride asks the heap for nothing; the pool
/// holds at most what was alive at once. Blocks larger than the largest size go to the heap.
///
/// Each thread has its own blocks. Under a sanitizer every block goes to the heap, so that it can see each one.
namespace Pool {

/// The largest size that is kept.
inline constexpr std::size_t Largest = 1024;

void* Allocate(std::size_t size);
/// `size` is the one that it was allocated with.
void Free(void* block, std::size_t size) noexcept;

}

/// For containers and std::allocate_shared.
template <class T>
struct PoolAllocator {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Pool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Pool::Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}
