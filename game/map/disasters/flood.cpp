// A flood rises over a plain from the water's edge, holds for a moment and gives the land back.

#include "game/economy/building.h"
#include "game/economy/farms/farms.h"
#include "game/figures/tile_chains.h"
#include "game/map/construction/bridges.h"
#include "game/map/disasters/disaster_zone.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/neighbours.h"
#include "game/map/terrain/road_images.h"
#include "game/map/terrain/tile_images.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr DisasterKind kFlood{
    .event_kind = EVENT_FLOOD,
    .alert_category = 2,
    .zone_flag = TERRAIN_FLOOD_ZONE,
    .phrase_base = PHRASE_flood_title,
    .ticks_per_layer = 5,
    .sound = UiEffect::Flood,
    .after_spreading = DISASTER_HOLDING,
};

constexpr int kHoldTicks = 10;
constexpr int kFewestWaves = 4;  // and up to three more
constexpr int kFarmSide = 3;
constexpr int kBoatRetreat = 2;  // tiles

bool is_dry_plain(int tile) { return terrain_has(tile, TERRAIN_FLOOD_ZONE) && !terrain_has(tile, TERRAIN_WATER); }

void swap_flag(TerrainFlags& terrain, TerrainFlags from, TerrainFlags to) {
    if (terrain & from) terrain = (terrain & ~from) | to;
}

void flood(const DisasterTile& tile) {
    TerrainFlags& terrain = grids.terrain[tile.index];
    grids.structure_piece[tile.index] = 0;
    terrain = (terrain & ~(TERRAIN_ROCK_MASK | TERRAIN_GARDEN | TERRAIN_RUBBLE)) | TERRAIN_WATER;
    swap_flag(terrain, TERRAIN_ROAD, TERRAIN_FLOODED_ROAD);

    refresh_routes_around(tile);
    refresh_shores_and_roads_around(tile);
    refresh_lava_images_rect(tile.within(1));
    refresh_wall_images_around(tile.pos.x, tile.pos.y, 2);

    destroy_building_on(tile);
    for (const int direction : {DIR_N, DIR_E, DIR_S, DIR_W, DIR_NW, DIR_NE, DIR_SE, DIR_SW}) {
        const int neighbour = tile.index + direction_offsets[direction];
        if (is_bridge_tile(neighbour)) walk_bridge(neighbour, false, true);
    }
    remove_figures_on(tile);
}

int direction_of_open_water(int tile) {
    NeighbourRuns water;
    for (int position = 0; position < NeighbourRuns::kPositions; ++position) {
        if (terrain_has(tile + direction_offsets[position % kDirectionCount], TERRAIN_WATER)) {
            water.extend(position);
        } else {
            water.interrupt();
        }
    }
    water.interrupt();
    return water.middle();
}

void refloat_boats(const DisasterTile& tile) {
    const TilePos step = direction_steps[direction_of_open_water(tile.index)];
    const TilePos to{tile.pos.x + kBoatRetreat * step.x, tile.pos.y + kBoatRetreat * step.y};
    if (!is_playable(to.x, to.y)) return;
    for (Figure& boat : figures_on_tile(tile.index)) {
        if (boat.type != FIG_TRADESHIP && boat.type != FIG_FISHING_BOAT && boat.type != FIG_TRIREME) continue;
        move_figure_to_tile(boat, to);
        boat.x15 += kBoatRetreat * kSubStepsPerTile * step.x;
        boat.y15 += kBoatRetreat * kSubStepsPerTile * step.y;
    }
}

void drain(const DisasterTile& tile) {
    TerrainFlags& terrain = grids.terrain[tile.index];
    terrain &= ~(TERRAIN_WATER | TERRAIN_DEEP_WATER);
    swap_flag(terrain, TERRAIN_FLOODED_ROAD, TERRAIN_ROAD);

    refresh_routes_around(tile);
    rebuild_ground_images(tile.within(3), false, false);
    refresh_beach_images_rect(tile.within(2));
    refresh_meadow_images_rect(tile.within(3));
    refresh_tree_images_rect(tile.within(1));
    refresh_regrowing_images_rect(tile.within(2));
    refresh_road_images_rect(tile.within(3));
    refresh_wall_images_around(tile.pos.x, tile.pos.y, 2);
    refresh_water_images_rect(tile.within(3), false);
    refloat_boats(tile);
}

void restore_farm_when_dry(int building_id) {
    const Building& farm = buildings[building_id];
    if (!is_crop_farm_type(farm.type)) return;
    const TileRect fields = TileRect::square(farm.x, farm.y, kFarmSide);
    if (any_tile(fields, [](int, int, int tile) { return terrain_has(tile, TERRAIN_WATER); })) return;
    for_each_tile(fields, [](int, int, int tile) {
        grids.tile_marks[tile] = kFarmSide - 1;
        grids.terrain[tile] |= TERRAIN_BUILDING;
    });
    farm_update_image(building_id);
}

void recede(const DisasterTile& tile) {
    const int building_id = grids.building_id[tile.index];
    if (terrain_has(tile.index, TERRAIN_WATER)) drain(tile);
    if (!terrain_has(tile.index, TERRAIN_WATER)) {
        refresh_beach_images_rect(TileRect::square(tile.pos.x, tile.pos.y, 2));
        refresh_tree_images_rect(tile.within(1));
        refresh_water_images_rect(tile.within(1), false);
        refresh_road_images_rect(tile.within(2));
    }
    restore_farm_when_dry(building_id);
}

class FloodZone final : public DisasterZone {
public:
    FloodZone(int slot, TilePos origin) : DisasterZone(kFlood, slot, origin) {}

private:
    // The shore is marked on the terrain, so that it can be told from the flood's own water after a load.
    void prepare_seeds() override {
        for (const DisasterTile& tile : tiles_) {
            if (!record().active && terrain_has(tile.index, TERRAIN_WATER) &&
                count_samples(sample_neighbours(tile.index, is_dry_plain)) > 0) {
                grids.terrain[tile.index] |= TERRAIN_FLOOD_EDGE;
            }
        }
        drop_tiles_with(TERRAIN_WATER | TERRAIN_DEEP_WATER);
        for (DisasterTile& tile : tiles_) {
            if (!terrain_has(tile.index, TERRAIN_WATER)) continue;
            if (terrain_has(tile.index, TERRAIN_FLOOD_EDGE) ||
                count_neighbours_with_flags(tile.index, TERRAIN_DEEP_WATER) > 0) {
                tile.layer = kSeedLayer;
                tile.is_shore = true;
            }
        }
    }

    void step_aftermath() override {
        DisasterSlot& slot = record();
        if (slot.state == DISASTER_HOLDING && step_hold(kHoldTicks) >= 1) {
            --slot.layer_step;
            slot.state = DISASTER_RECEDING;
        } else if (slot.state == DISASTER_RECEDING && step_layers(Change::Undo)) {
            slot.state = DISASTER_FINISHED;
        }
    }

    void apply(const DisasterTile& tile, Change change) override {
        if (change == Change::Forward) {
            flood(tile);
        } else {
            recede(tile);
        }
    }

    void spawn_effects(const DisasterTileGroup& group, int percent) override {
        if (group.empty()) return;
        const auto some_waves = [] { return kFewestWaves + random_next() % kFewestWaves; };
        const int size = static_cast<int>(group.size());
        const int first = random_position_in(group);
        const int waves = size < some_waves() ? size : some_waves();
        // The flood begins with a surge along the whole shore.
        const bool surge = group[first].is_shore && record().state == DISASTER_SPREADING && record().tick_count == 1;
        for_run_of_tiles(group, first, surge ? size : waves, [&](const DisasterTile& tile) {
            if (tile.edge && !terrain_has(tile.index, TERRAIN_WATER)) return;
            spawn_tile_object_effect_k4(tile.pos.x, tile.pos.y, tile.direction, percent);
        });
    }
};

}  // namespace

std::unique_ptr<DisasterZone> make_flood_zone(int slot, TilePos origin) {
    return std::make_unique<FloodZone>(slot, origin);
}

}  // namespace orvo
