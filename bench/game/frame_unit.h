#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace orvo {

// The unit F: the seconds that this machine takes to copy a 1024 x 768 frame of 16-bit pixels.
double frame_copy_seconds();

template <class Work>
double seconds_of(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `work` for as long as the benchmark asks, and reports its mean time in F.
template <class Work>
void measure_in_frame_copies(benchmark::State& state, Work work) {
    const double unit = frame_copy_seconds();
    const double taken = seconds_of([&] {
        for ([[maybe_unused]] const auto iteration : state) work();
    });
    state.counters["F"] = benchmark::Counter(taken / unit, benchmark::Counter::kAvgIterations);
}

}  // namespace orvo
