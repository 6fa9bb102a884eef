/*
 * Checks that blocks from malloc already have their pages in memory once makeStartUpMemoryPresent
 * has run. A forked child makes the call, allocates a few sizes and asks mincore about each block
 * before writing to it. The child's exit status, 0 for all present, carries the result back to the
 * parent.
 */
#include "platform/linux/start_up_memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool ownAllocator = true;
#elif defined(__has_feature)
constexpr bool ownAllocator = __has_feature(address_sanitizer);
#else
constexpr bool ownAllocator = false;
#endif

// Whether every page of the block is present before anything has touched it.
bool present(const void* block, std::size_t size) {
    auto page = static_cast<std::uintptr_t>(::getpagesize());
    // mincore wants a page-aligned start. With 4096-byte pages, 100 bytes at 0x5010 are asked
    // about as 116 bytes from 0x5000, which rounds up to one page.
    auto first = reinterpret_cast<std::uintptr_t>(block) & ~(page - 1);
    auto end = reinterpret_cast<std::uintptr_t>(block) + size;
    std::vector<unsigned char> resident((end - first + page - 1) / page);
    if (::mincore(reinterpret_cast<void*>(first), end - first, resident.data()) != 0) return false;
    for (auto r : resident)
        if (!(r & 1)) return false;
    return true;
}

}  // namespace

// In a child, so that the allocator's settings stay the test program's own.
TEST(StartUpMemory, TheCommandsFirstAllocationsFindTheirPagesPresent) {
    if (ownAllocator) GTEST_SKIP() << "the sanitizer's allocator hands out memory of its own";
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it never returns into the test runner it was forked from.
    if (child == 0) {
        linuxhost::makeStartUpMemoryPresent();
        bool allPresent = true;
        for (std::size_t size : {100, 4000, 20000, 60000}) {
            void* block = std::malloc(size);
            allPresent = allPresent && present(block, size);
        }
        ::_exit(allPresent ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
