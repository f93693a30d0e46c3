#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "sonter.h"

namespace qv {

// Tells the mixing thread which buffers have been played, and when to end.
class MessageQueue {
public:
    void open() {
        const std::lock_guard lock(mutex_);
        count_ = 0;
        closed_ = false;
    }

    // What was posted before is still delivered.
    void close() {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_one();
    }

    void post(QV_WaveHeader* header) {
        const std::lock_guard lock(mutex_);
        if (closed_ || count_ == QV_OUTPUT_BUFFER_COUNT) return;
        waiting_[count_++] = header;
        changed_.notify_one();
    }

    // Waits for a buffer. Null at the end.
    QV_WaveHeader* take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return count_ > 0 || closed_; });
        if (count_ == 0) return nullptr;
        QV_WaveHeader* first = waiting_[0];
        std::shift_left(waiting_, waiting_ + count_--, 1);
        return first;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    QV_WaveHeader* waiting_[QV_OUTPUT_BUFFER_COUNT]{};
    int count_ = 0;
    bool closed_ = true;
};

}  // namespace qv
