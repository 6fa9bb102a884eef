#include "platform/linux/start_up_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace linuxhost {

namespace {

// What the script options need of the heap on a world of four displays and forty spaces, with
// room to spare; a larger world faults in the rest as usual.
constexpr std::size_t heapBytes = 160 * 1024;

}  // namespace

void makeStartUpMemoryPresent() {
    // The block comes from the top of the heap, not a mapping of its own, and goes back to it,
    // present, for the allocations that follow; trimming would hand the pages back, and a short
    // command never needs that.
    ::mallopt(M_MMAP_THRESHOLD, 2 * heapBytes);
    ::mallopt(M_TRIM_THRESHOLD, 8 * heapBytes);
    void* block = std::malloc(heapBytes);
    if (!block) return;
    auto page = static_cast<std::uintptr_t>(::getpagesize());
    auto first = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    auto last = (reinterpret_cast<std::uintptr_t>(block) + heapBytes) & ~(page - 1);
    ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
    std::free(block);
}

}  // namespace linuxhost
