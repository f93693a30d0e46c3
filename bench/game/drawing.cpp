#include "bench/game/frame_unit.h"
#include "game/map/map_geometry.h"
#include "game/render/city/city_view.h"
#include "game/render/city/minimap.h"
#include "game/scenario/campaign/mission.h"
#include "game/shell/app/message_loop.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/scenario_start.h"

namespace orvo {
namespace {

// Paused, with the view on the middle of the map.
bool open_map(benchmark::State& state, const char* name) {
    settings.custom_game = 1;
    play_mode = PLAY_SINGLE_MAP;
    if (!start_scenario(name, false)) {
        state.SkipWithError("the map cannot be loaded");
        return false;
    }
    settings.game_paused = 1;
    open_screen(ScreenId::City);
    center_view_on_tile(tile_index(map_width / 2, map_height / 2));
    run_loop_pass();
    return true;
}

// The view, the panels, the input and the presentation.
void full_frame(benchmark::State& state, const char* map) {
    if (!open_map(state, map)) return;
    measure_in_frame_copies(state, [] {
        request_redraw();
        run_loop_pass();
    });
}

void view_alone(benchmark::State& state, const char* map) {
    if (open_map(state, map)) measure_in_frame_copies(state, scroll_view_to_current);
}

void minimap(benchmark::State& state, const char* map) {
    constexpr int kPanelColumns = 71;
    constexpr int kPanelRows = 109;
    if (open_map(state, map)) measure_in_frame_copies(state, [] { draw_minimap(0, 0, kPanelColumns, kPanelRows); });
}

BENCHMARK_CAPTURE(full_frame, coast, "Coast")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(view_alone, coast, "Coast")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(minimap, coast, "Coast")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvo
