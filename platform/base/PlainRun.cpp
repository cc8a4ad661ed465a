#include "platform/base/PlainRun.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace base {

#if defined(__linux__)
namespace {

// Below this size a block is the C heap's. From it on a block is large
// pages, where the system gives them, in a mapping of whole large pages that
// starts on one: the one fault of a large page costs about what the faults
// of 30 small pages (120 KB) cost, so a block of this size is the cheaper for
// it once an eighth used, and a big block grows by remapping its pages, not
// copying them. Smaller blocks stay on the heap, which does not round them up
// to 2 MB: a grid grown ahead of its rows may use a quarter of its block.
// The C heap is kept to small blocks because once it frees a big mapped
// block it keeps blocks up to that size among its own and grows them by
// copying, the old block beside the new.
constexpr std::size_t kLargePagesFrom = std::size_t { 1 } << 20;
constexpr std::size_t kLargePage = std::size_t { 2 } << 20;

// The length of the mapping that holds a block of `bytes` of large pages.
std::size_t mapped(std::size_t bytes)
{
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

// A mapping of `length` (whole large pages) that starts on a large page, so
// that every one of its large pages can be one.
void* map_large(std::size_t length)
{
    void* block = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return block;
    const auto from = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t start = (from + kLargePage - 1) & ~(kLargePage - 1);
    if (start > from)
        munmap(block, start - from);
    if (const std::uintptr_t tail = from + kLargePage - start)
        munmap(reinterpret_cast<void*>(start + length), tail);
    void* large = reinterpret_cast<void*>(start);
    madvise(large, length, MADV_HUGEPAGE);
    return large;
}

void* grow_large(void* block, std::size_t used, std::size_t bytes, std::size_t new_length)
{
    if (bytes < kLargePagesFrom) {
        void* grown = map_large(new_length);
        if (grown == MAP_FAILED)
            return grown;
        if (used)
            std::memcpy(grown, block, used);
        std::free(block);
        return grown;
    }
    // Grown where it stands when the addresses after it are free, or else
    // moved whole, its pages' tables and not their bytes, to a new start on
    // a large page.
    const std::size_t length = mapped(bytes);
    void* grown = mremap(block, length, new_length, 0);
    if (grown != MAP_FAILED)
        return grown;
    grown = map_large(new_length);
    if (grown == MAP_FAILED)
        return grown;
    if (mremap(block, length, length, MREMAP_MAYMOVE | MREMAP_FIXED, grown) == MAP_FAILED) {
        munmap(grown, new_length);
        return MAP_FAILED;
    }
    return grown;
}

}

void* grow_block(void* block, std::size_t used, std::size_t bytes, std::size_t new_bytes)
{
    if (new_bytes < kLargePagesFrom) {
        void* grown = std::realloc(block, new_bytes);
        if (!grown)
            throw std::bad_alloc();
        return grown;
    }
    void* grown = grow_large(block, used, bytes, mapped(new_bytes));
    if (grown == MAP_FAILED)
        throw std::bad_alloc();
    return grown;
}

void release_block(void* block, std::size_t bytes) noexcept
{
    if (bytes < kLargePagesFrom)
        std::free(block);
    else
        munmap(block, mapped(bytes));
}
#else
void* grow_block(void* block, std::size_t, std::size_t, std::size_t new_bytes)
{
    void* grown = std::realloc(block, new_bytes);
    if (!grown)
        throw std::bad_alloc();
    return grown;
}

void release_block(void* block, std::size_t) noexcept
{
    std::free(block);
}
#endif

}
