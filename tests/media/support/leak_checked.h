#pragma once

#include <gmock/gmock.h>

#include "qv_status.h"
#include "tests/media/support/watched_heap.h"

class LeakChecked : public testing::Test {
protected:
    ~LeakChecked() override { EXPECT_EQ(heap.live_blocks, blocks_at_start_) << "blocks were leaked"; }

    // Runs `attempt` with its first allocation failing, then its second, and so on until it gets by.
    template <class Attempt>
    static void expect_clean_failures(Attempt attempt) {
        for (int successes = 0;; ++successes) {
            const int before = heap.live_blocks;
            heap.successes_before_failure = successes;
            const int status = attempt();
            if (heap.successes_before_failure.exchange(WatchedHeap::kNever) != WatchedHeap::kNever) {
                EXPECT_EQ(status, QV_OK);
                EXPECT_GT(successes, 0);
                return;
            }
            EXPECT_EQ(status, QV_OutOfMemory) << "allocation " << successes;
            EXPECT_EQ(heap.live_blocks, before) << "allocation " << successes;
        }
    }

private:
    const int blocks_at_start_ = heap.live_blocks;
};
