#pragma once

#include <gtest/gtest.h>

#include "game/economy/building.h"
#include "game/map/construction/tool.h"
#include "game/map/grids.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/deep_water.h"
#include "game/map/terrain/terrain_depth.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"
#include "game/ui/construction/view_rotation.h"
#include "tests/support/city_test.h"

namespace orvo {

class MapTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        construction = {};
    }

    // Replaces the terrain of a rectangle.
    static void put(TileRect area, TerrainFlags flags) {
        for_each_tile(area, [flags](int x, int y, int tile) {
            if (is_playable(x, y)) grids.terrain[tile] = flags;
        });
    }

    // Derives all that follows from the terrain.
    static void settle() {
        mark_deep_water_rect(whole_map());
        compute_terrain_depth(whole_map());
        recompute_ship_water_grid();
        recompute_land_routes();
    }

    static void turn_view_to(int rotation) {
        while (view_orientation() != rotation) rotate_view_button(ViewTurn::Forward);
    }

    static bool has(int x, int y, TerrainFlags flags) { return terrain_has(tile_index(x, y), flags); }
    static Building& building_at(int x, int y) { return buildings[grids.building_id[tile_index(x, y)]]; }
    static int image_in(ImageGroup group, int x, int y) {
        return grids.terrain_image[tile_index(x, y)] - first_image(group);
    }

    static int count_tiles(TerrainFlags flags) {
        int count = 0;
        for_each_playable_tile([&](int, int, int tile) { count += terrain_has(tile, flags); });
        return count;
    }
};

}  // namespace orvo
