// Big blocks on pages of their own, advised for huge pages where the system has them.
#include "big_blocks.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quorvel {
namespace {

#if defined(__linux__)
// A huge page's size on the machines the program runs on (x86-64 and arm64 with 4 KB pages).
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t MappedSize(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}
#endif

}  // namespace

void* AllocateBlock(std::size_t bytes) {
#if defined(__linux__)
    if (bytes >= kBigBlock) {
        // Map a huge page more than needed and give back the ends, so that the block starts on a
        // huge page's boundary and every page of it can be a huge one.
        const std::size_t size = MappedSize(bytes);
        void* mapped = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
        if (aligned > start) munmap(mapped, aligned - start);
        const std::uintptr_t end = start + size + kHugePage;
        if (end > aligned + size)
            munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
        void* block = reinterpret_cast<void*>(aligned);
        madvise(block, size, MADV_HUGEPAGE);  // only advice: without huge pages it still works
        return block;
    }
#endif
    return ::operator new(bytes);
}

void AdviseHugePages([[maybe_unused]] void* start, [[maybe_unused]] std::size_t bytes) noexcept {
#if defined(__linux__)
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t from = (first + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t to = (first + bytes) & ~(kHugePage - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

void FreeBlock(void* block, std::size_t bytes) noexcept {
#if defined(__linux__)
    if (bytes >= kBigBlock) {
        munmap(block, MappedSize(bytes));
        return;
    }
#endif
    ::operator delete(block);
}

}  // namespace quorvel
