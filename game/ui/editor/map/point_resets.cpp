#include "game/ui/editor/map/point_resets.h"

#include "game/economy/farms/farms.h"
#include "game/map/editor/brush.h"
#include "game/map/terrain/deep_water.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/terrain_depth.h"
#include "game/map/terrain/tile_images.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/screen.h"

namespace orvo {
namespace {

void reset(auto&... points) {
    (points.clear(), ...);
    map_edited = true;
}

}  // namespace

void reset_killer_points() { reset(scenario.killer_points); }
void reset_fishing_points() { reset(scenario.fishing_points, scenario.urchin_points); }
void reset_invasion_points() { reset(scenario.invasion_points); }
void reset_disembark_points() { reset(scenario.disembark_points); }
void reset_prey_points() { reset(scenario.prey_points); }
void reset_disaster_points() { reset(scenario.disaster_points, scenario.earthquake_point); }
void reset_monster_points() { reset(scenario.monster_points); }

void reset_editor_map_points() {
    reset_killer_points();
    reset_fishing_points();
    reset_invasion_points();
    reset_disembark_points();
    reset_prey_points();
    reset_disaster_points();
    reset_monster_points();
}

void rebuild_terrain_graphics() {
    map_edited = true;
    if (!editor_active) return;
    smooth_heights();
    if (current_screen != ScreenId::City) return;
    refresh_water_images_rect(whole_map(), false);
    refresh_water_if_pending();
    compute_terrain_depth(whole_map());
    refresh_meadow_fertility_all();
}

}  // namespace orvo
