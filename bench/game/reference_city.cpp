// The reference city: bench/metropolis.drive builds it, and leaves it saved at a quarter, a half and its whole size.

#include <sys/resource.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "bench/game/frame_unit.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/map/map_geometry.h"
#include "game/shell/app/frame.h"
#include "game/shell/app/message_loop.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/saved_games.h"

namespace orvo {
namespace {

constexpr char kWholeCity[] = "whole.sav";
constexpr TilePos kBusiestPlace = {110, 102};

bool open_city(benchmark::State& state, const char* file) {
    if (load_saved_game(file, true) != FileResult::Ok) {
        state.SkipWithError("build the city first: ctest -R metropolis");
        return false;
    }
    open_screen(ScreenId::City);
    state.counters["people"] = city.population;
    return true;
}

constexpr double kPeoplePerThousand = 1000.0;

// Each tick's time is the least of several runs of the same year, so that a busy machine does not make the worst. The
// mean for each thousand people shows how the cost grows with the city: flat when it grows no faster.
void ticks_of_a_year(benchmark::State& state, const char* file) {
    const double unit = frame_copy_seconds();
    std::vector<double> costs(kTicksPerDay * kDaysPerMonth * kMonthsPerYear, 1e9);
    for ([[maybe_unused]] const auto iteration : state) {
        if (!open_city(state, file)) return;
        for (double& cost : costs) cost = std::min(cost, seconds_of(run_tick) / unit);
    }
    const double mean = std::accumulate(costs.begin(), costs.end(), 0.0) / costs.size();
    state.counters["mean F"] = mean;
    state.counters["worst F"] = std::ranges::max(costs);
    if (city.population > 0) state.counters["mean F per 1k people"] = mean * kPeoplePerThousand / city.population;
}

void city_frame(benchmark::State& state) {
    if (!open_city(state, kWholeCity)) return;
    settings.game_paused = 1;
    center_view_on_tile(tile_index(kBusiestPlace));
    measure_in_frame_copies(state, [] {
        request_redraw();
        run_loop_pass();
    });
}

void save(benchmark::State& state) {
    if (open_city(state, kWholeCity)) measure_in_frame_copies(state, [] { save_game_file("copy.sav", true); });
}

void load(benchmark::State& state) {
    if (open_city(state, kWholeCity)) measure_in_frame_copies(state, [] { load_saved_game(kWholeCity, true); });
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MB"] = usage.ru_maxrss / 1024.0;
}

BENCHMARK_CAPTURE(ticks_of_a_year, quarter, "quarter.sav")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ticks_of_a_year, half, "half.sav")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ticks_of_a_year, whole, kWholeCity)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(city_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(save)->Unit(benchmark::kMillisecond);
BENCHMARK(load)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvo
