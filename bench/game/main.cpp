// Starts the real game, headless and at 1024 x 768, and runs the benchmarks on it.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "game/shell/app/display_mode.h"
#include "game/shell/app/program.h"
#include "game/shell/base/settings.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    if (orvo::start_up("") != orvo::StartResult::Started) {
        std::fputs("The game does not start; is its content packed?\n", stderr);
        return 1;
    }
    orvo::switch_resolution(orvo::SCREEN_1024X768);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
