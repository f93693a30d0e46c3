#include <initializer_list>

#include "game/map/editor/brush.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/patterns.h"
#include "game/map/terrain/road_images.h"
#include "game/map/terrain/tile_images.h"
#include "game/shell/base/game_flags.h"

namespace orvo {

namespace {

using Pass = void (*)(TileRect);

constexpr int kScrubReach = 5;

constexpr Pass kWater = [](TileRect area) { refresh_water_images_rect(area, true); };
constexpr Pass kMarsh = refresh_marsh_images_rect;
constexpr Pass kBeach = refresh_beach_images_rect;
constexpr Pass kMeadow = refresh_meadow_images_rect;
constexpr Pass kTrees = refresh_tree_images_rect;
constexpr Pass kQuarry = refresh_regrowing_images_rect;
constexpr Pass kCracks = refresh_quake_rock_images_rect;
constexpr Pass kWiderCracks = [](TileRect area) { refresh_quake_rock_images_rect(area.grown(1)); };
constexpr Pass kRocks = [](TileRect) { rebuild_rock_images(); };
constexpr Pass kGround = [](TileRect area) { rebuild_ground_images(area, false, false); };
constexpr Pass kExactGround = [](TileRect area) { rebuild_ground_images(area, false, true); };
constexpr Pass kScrub = [](TileRect area) { rebuild_ground_images(area.grown(kScrubReach), true, false); };
constexpr Pass kRoads = [](TileRect area) { refresh_road_images_rect(area.grown(1)); };
constexpr Pass kAllRoads = [](TileRect) { refresh_all_road_images(); };

void run(TileRect area, std::initializer_list<Pass> passes) {
    for (const Pass pass : passes) pass(area);
}

// With the variants starting anew, a brush that is held still shows the same pictures in every frame.
void refresh(TileRect area, std::initializer_list<Pass> passes) {
    reset_pattern_cycles();
    run(area, passes);
}

}  // namespace

void refresh_ground_area(TileRect area) {
    refresh(area, {kWater, kMarsh, kRocks, kGround, kCracks, kBeach, kRoads, kWiderCracks});
    kMeadow(area.grown(1));
}

void refresh_quake_area(TileRect area) {
    refresh(area, {editor_active ? refresh_quake_zone_images_rect : kCracks, kRocks, kWater, kMarsh, kBeach});
}

void refresh_tree_area(TileRect area) { refresh(area, {kWater, kMarsh, kBeach, kCracks, kRocks, kTrees}); }
void refresh_water_area(TileRect area) { refresh(area, {kWater, kMarsh, kBeach, kCracks, kRocks, kRoads}); }
void refresh_scrub_area(TileRect area) { refresh(area, {kWater, kMarsh, kBeach, kScrub, kCracks, kRocks}); }
void refresh_rock_area(TileRect area) { refresh(area, {kWater, kMarsh, kBeach, kCracks, kRocks}); }
void refresh_regrowing_area(TileRect area) {
    refresh(area, {kGround, kWater, kMarsh, kBeach, kCracks, kRocks, kQuarry});
}
void refresh_meadow_area(TileRect area) { refresh(area, {kWater, kMarsh, kBeach, kCracks, kRocks, kMeadow}); }
void refresh_marsh_area(TileRect area) { refresh(area, {kWater, kBeach, kCracks, kRocks, kMarsh}); }
void refresh_beach_area(TileRect area) { refresh(area, {kGround, kWater, kMarsh, kBeach, kCracks, kRocks, kRoads}); }
void refresh_road_area(TileRect area) { refresh(area, {kWater, kMarsh, kBeach, kCracks, kRocks, kAllRoads}); }

void refresh_after_terrain_edit(int x, int y, int radius) {
    run(TileRect::around(x, y, radius),
        {kWater, kMarsh, kCracks, kRocks, kExactGround, kBeach, kRoads, kMeadow, kTrees});
}

}  // namespace orvo
