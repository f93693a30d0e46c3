#include "memba.h"

#include <cstdlib>
#include <mutex>

namespace {

// Large blocks, such as the pixels of a bitmap, start on a cache line, so that the vector loops that walk their rows
// need not split their loads and stores across two lines.
constexpr uint32_t kAlignedFrom = 4096;
constexpr uint32_t kCacheLine = 64;

// One lock serialises every allocation and release of the process, whichever library or thread asks. It is made when
// the library is loaded and goes with it.
std::mutex heap_lock;

}  // namespace

void* memba_alloc(uint32_t size) {
    if (size == 0) return nullptr;
    const std::lock_guard hold(heap_lock);
    if (size < kAlignedFrom) return std::malloc(size);
    // An aligned block must have a size that is a multiple of its alignment.
    const uint64_t rounded = (uint64_t{size} + kCacheLine - 1) / kCacheLine * kCacheLine;
    return std::aligned_alloc(kCacheLine, rounded);
}

void memba_free(void* block) {
    if (block == nullptr) return;
    const std::lock_guard hold(heap_lock);
    std::free(block);
}

int memba_check() { return 0; }
