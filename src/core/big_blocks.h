// An allocator for the program's few big arrays (the items of a word list, the anagram finder's
// summary of the dictionary), which asks the system for huge pages for blocks of a megabyte or
// more.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace quorvel {

// Blocks of at least this size get pages of their own, aligned to and advised for huge pages.
inline constexpr std::size_t kBigBlock = std::size_t{1} << 20;

// A block of `bytes` bytes, aligned for any object; freed with FreeBlock and the same size.
void* AllocateBlock(std::size_t bytes);
void FreeBlock(void* block, std::size_t bytes) noexcept;

// Asks for huge pages for the whole huge pages that lie within `bytes` bytes at `start`, for a big
// buffer that something else allocated (a text's characters); only advice, and nothing for a
// buffer under a huge page.
void AdviseHugePages(void* start, std::size_t bytes) noexcept;

// Such an array is written whole right after it is allocated, every page of it. With pages of 4 KB
// each first touch costs a fault (the items of a word list of 72,000 words span 570 of them, of one
// of 650,000 words 5,000), which dominates loading in a short-lived process, most of all on a
// virtual machine; with huge pages there are a handful. Smaller blocks come from the ordinary heap.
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

    // An element made without a value is default-initialised: numbers and plain structs are left
    // as the fresh block has them, since the array is written whole right after (zeroing it first
    // cost 2.4 ms of the 26 ms that the word index of wbritish-insane takes).
    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <typename U>
    bool operator==(const BigBlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace quorvel
