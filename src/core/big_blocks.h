// An allocator for the program's few big arrays (the items of a word list), which asks the system
// for huge pages when a block is large enough to fill them.
#pragma once

#include <cstddef>
#include <new>

namespace quorvel {

// Blocks of at least this size get pages of their own, aligned to and advised for huge pages.
inline constexpr std::size_t kBigBlock = std::size_t{1} << 20;

// A block of `bytes` bytes, aligned for any object; freed with FreeBlock and the same size.
void* AllocateBlock(std::size_t bytes);
void FreeBlock(void* block, std::size_t bytes) noexcept;

// A whole list's items are first touched right after they are allocated, every page of them. With
// pages of 4 KB each first touch costs a fault (a word list of 72,000 items spans 570 of them, a
// big one of 650,000 items 5,000), which dominates loading in a short-lived process; with huge
// pages there are a handful. Smaller blocks come from the ordinary heap.
template <typename T>
struct BigBlockAllocator {
    using value_type = T;

    BigBlockAllocator() = default;
    template <typename U>
    BigBlockAllocator(const BigBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AllocateBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeBlock(p, n * sizeof(T)); }

    template <typename U>
    bool operator==(const BigBlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace quorvel
