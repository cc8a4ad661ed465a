#include "platform/base/PlainRun.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace base {

#if defined(__linux__)
namespace {

// From this size on a block is pages of its own. Below it the C heap serves,
// whose own mapped blocks cannot be counted on: once one is freed, the heap
// keeps blocks up to that size among its own and grows them by copying.
constexpr std::size_t kPagesFrom = std::size_t { 64 } << 10;
// From this size on the system is asked for large pages, where it gives
// them: a big run then takes a fault every 2 MB rather than every 4 KB.
constexpr std::size_t kLargePagesFrom = std::size_t { 2 } << 20;

std::size_t in_pages(std::size_t bytes)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

}

void* grow_block(void* block, std::size_t used, std::size_t bytes, std::size_t new_bytes)
{
    if (new_bytes < kPagesFrom) {
        void* grown = std::realloc(block, new_bytes);
        if (!grown)
            throw std::bad_alloc();
        return grown;
    }
    new_bytes = in_pages(new_bytes);
    void* grown = MAP_FAILED;
    if (bytes >= kPagesFrom) {
        grown = mremap(block, in_pages(bytes), new_bytes, MREMAP_MAYMOVE);
    } else {
        grown = mmap(nullptr, new_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (grown != MAP_FAILED) {
            if (used)
                std::memcpy(grown, block, used);
            std::free(block);
        }
    }
    if (grown == MAP_FAILED)
        throw std::bad_alloc();
    if (new_bytes >= kLargePagesFrom)
        madvise(grown, new_bytes, MADV_HUGEPAGE);
    return grown;
}

void release_block(void* block, std::size_t bytes) noexcept
{
    if (bytes < kPagesFrom)
        std::free(block);
    else
        munmap(block, in_pages(bytes));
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
