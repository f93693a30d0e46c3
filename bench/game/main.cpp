// Starts the real game, headless and at 1024 x 768, and runs the benchmarks on it.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/game/frame_unit.h"
#include "game/shell/app/display_mode.h"
#include "game/shell/app/message_loop.h"
#include "game/shell/app/program.h"
#include "game/shell/base/settings.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    setenv("ORVO_HOME", ORVO_BENCH_HOME, 1);

    bool started = false;
    const double start_up_seconds = orvo::seconds_of([&] {
        started = orvo::start_up("") == orvo::StartResult::Started;
        if (started) orvo::run_loop_pass();
    });
    if (!started) {
        std::fputs("The game does not start; is its content packed?\n", stderr);
        return 1;
    }
    std::printf("Start to the main menu: %.0f F\n", start_up_seconds / orvo::frame_copy_seconds());

    orvo::switch_resolution(orvo::SCREEN_1024X768);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
