#include "platform/sim/start_up_memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

// The bounds of the program's code, as the linker sets them.
extern "C" const char __executable_start;
extern "C" const char etext;

namespace sim {

namespace {

constexpr std::uintptr_t pageSize = 4096;

// What the script options need of the heap on a world of four displays and forty spaces, with
// room to spare; a larger world faults in the rest as usual.
constexpr std::size_t heapBytes = 160 * 1024;

void makePresent(const void* start, const void* end, int advice) {
    auto first = (reinterpret_cast<std::uintptr_t>(start) + pageSize - 1) & ~(pageSize - 1);
    auto last = reinterpret_cast<std::uintptr_t>(end) & ~(pageSize - 1);
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, advice);
}

}  // namespace

void makeStartUpMemoryPresent() {
    makePresent(&__executable_start, &etext, MADV_POPULATE_READ);
    // The block comes from the top of the heap, not a mapping of its own, and goes back to it,
    // present, for the allocations that follow; trimming would hand the pages back, and a short
    // command never needs that.
    ::mallopt(M_MMAP_THRESHOLD, 2 * heapBytes);
    ::mallopt(M_TRIM_THRESHOLD, 8 * heapBytes);
    void* block = std::malloc(heapBytes);
    if (!block) return;
    makePresent(block, static_cast<char*>(block) + heapBytes, MADV_POPULATE_WRITE);
    std::free(block);
}

}  // namespace sim
