#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace orvo {

// The unit F: the seconds that this machine takes to copy a 1024 x 768 frame of 16-bit pixels.
double frame_copy_seconds();

// Runs `work` for as long as the benchmark asks, and reports its mean time in F.
template <class Work>
void measure_in_frame_copies(benchmark::State& state, Work work) {
    const double unit = frame_copy_seconds();
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] const auto iteration : state) work();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    state.counters["F"] = benchmark::Counter(taken.count() / unit, benchmark::Counter::kAvgIterations);
}

}  // namespace orvo
