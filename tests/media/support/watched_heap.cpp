#include "tests/media/support/watched_heap.h"

#include <cstdlib>
#include <cstring>

#include "memba.h"

constinit WatchedHeap heap;

void* memba_alloc(uint32_t size) {
    if (size == 0 || size > heap.largest_block) return nullptr;
    if (heap.successes_before_failure != WatchedHeap::kNever && heap.successes_before_failure-- == 0) return nullptr;
    // Relaxed, or the count would order the threads and hide their races from the sanitizer.
    heap.live_blocks.fetch_add(1, std::memory_order_relaxed);
    return std::memset(std::malloc(size), heap.litter, size);
}

void memba_free(void* block) {
    if (block) heap.live_blocks.fetch_sub(1, std::memory_order_relaxed);
    std::free(block);
}
