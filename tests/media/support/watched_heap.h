#pragma once

#include <atomic>
#include <cstdint>

// A program that links watched_heap.cpp puts this in the place of Memba, for all the libraries that it uses.
struct WatchedHeap {
    static constexpr int kNever = -1;

    std::atomic<int> live_blocks = 0;
    std::atomic<int> successes_before_failure = kNever;  // then one allocation fails
    std::atomic<std::uint32_t> largest_block = UINT32_MAX;
    std::atomic<std::uint8_t> litter = 0xCD;  // what new blocks are filled with
};

extern WatchedHeap heap;
