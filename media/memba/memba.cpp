#include "memba.h"

#include <cstdlib>

// The C library's heap takes its own locks, and is the same for every library of the process.

namespace {

// Large blocks, such as the pixels of a bitmap, start on a cache line, so that the vector loops that walk their rows
// need not split their loads and stores across two lines.
constexpr uint32_t kAlignedFrom = 4096;
constexpr uint32_t kCacheLine = 64;

}  // namespace

void* memba_alloc(uint32_t size) {
    if (size == 0) return nullptr;
    if (size < kAlignedFrom) return std::malloc(size);
    // An aligned block must have a size that is a multiple of its alignment.
    const uint64_t rounded = (uint64_t{size} + kCacheLine - 1) / kCacheLine * kCacheLine;
    return std::aligned_alloc(kCacheLine, rounded);
}

void memba_free(void* block) { std::free(block); }

int memba_check() { return 0; }
