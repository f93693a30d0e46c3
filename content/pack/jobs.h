#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace content {

using Job = std::function<void()>;

// On all cores. What a job throws is thrown on from here.
inline void run_side_by_side(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t job; (job = next++) < jobs.size();) jobs[job]();
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace content
