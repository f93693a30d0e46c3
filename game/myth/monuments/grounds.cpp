// The extra parts of a monument: its grounds, and the ore, trees and meadow that a finished sanctuary brings.

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/type_info.h"
#include "game/map/editor/brush.h"
#include "game/map/footprints.h"
#include "game/map/grids.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/regrowth.h"
#include "game/myth/monuments/layout.h"
#include "game/myth/monuments/part_model.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

Slots<std::uint8_t, 17> meadow_ring_memory;

namespace {

constexpr int kRingWidth = 2;
constexpr int kRingMemoryTiles = meadow_ring_memory.size() * 8;
constexpr int kRemovalMargin = 3;

constexpr TerrainFlags kVegetation = TERRAIN_TREES | TERRAIN_SCRUB | TERRAIN_MEADOW;
// Meadow springs up on bare ground only.
constexpr TerrainFlags kBlocksMeadow =
    ~(TERRAIN_FLOOD_EDGE | TERRAIN_LOW_CLIFF | TERRAIN_DRAW_MARK_A | TERRAIN_DRAW_MARK_B);

void set_ore(int tile, TerrainFlags ore, bool on) {
    grids.terrain[tile] = on ? grids.terrain[tile] | ore : grids.terrain[tile] & ~ore;
}

void set_tree(int root, int tile, BuildingType type, bool on) {
    if (!on) {
        if (const int tree = grids.building_id[tile]) buildings[tree].state = BuildingState::Demolished;
        return;
    }
    const TilePos at = tile_pos(tile);
    const int tree = building_create(type, at.x, at.y);
    if (!tree) return;
    const BuildingTypeInfo& info = building_type_info(type);
    mark_footprint_on_grids(tree, at.x, at.y, 1, 1, first_image(info.image_group) + info.image_variant,
                            TERRAIN_BUILDING);
    buildings[tree].owner_monument = root;
}

void set_tile_effect(int root, int part_id, int tile, bool on) {
    switch (part_id) {
        case PART_SILVER_ORE: set_ore(tile, TERRAIN_SILVER_ROCK, on); break;
        case PART_COPPER_ORE: set_ore(tile, TERRAIN_COPPER_ROCK, on); break;
        case PART_OLIVE_TREE: set_tree(root, tile, BUILD_OLIVE_TREE, on); break;
        case PART_VINE: set_tree(root, tile, BUILD_GRAPEVINE, on); break;
        default: return;
    }
    update_regrowth_image(tile);
}

// Calls visit(tile, memory byte, bit) for the tiles around the bounds, as many as the memory holds.
template <class Visit>
void for_each_ring_tile(TileRect bounds, Visit visit) {
    int number = 0;
    const auto next = [&](int x, int y) {
        if (number < kRingMemoryTiles && is_on_map(x, y)) {
            visit(tile_index(x, y), meadow_ring_memory[number / 8], 1 << number % 8);
        }
        ++number;
    };
    const TileRect outer = bounds.grown(kRingWidth);
    for (int x = bounds.x0; x <= bounds.x1; ++x) {
        for (const int y : {outer.y0, outer.y0 + 1, outer.y1 - 1, outer.y1}) next(x, y);
    }
    for (int y = outer.y0; y <= outer.y1; ++y) {
        for (const int x : {outer.x0, outer.x0 + 1, outer.x1 - 1, outer.x1}) next(x, y);
    }
}

void lay_meadow_ring(int root) {
    meadow_ring_memory.fill(0);
    for_each_ring_tile(monument_bounds(root), [](int tile, std::uint8_t& memory, int bit) {
        if (terrain_has(tile, kBlocksMeadow)) return;
        grids.terrain[tile] |= TERRAIN_MEADOW;
        memory |= bit;
        update_regrowth_image(tile);
    });
}

void remove_meadow_ring(int root) {
    for_each_ring_tile(monument_bounds(root), [](int tile, std::uint8_t memory, int bit) {
        if (!(memory & bit)) return;
        grids.terrain[tile] &= ~TERRAIN_MEADOW;
        update_regrowth_image(tile);
    });
}

}  // namespace

void monument_activate_extra_parts(int building) {
    const int root = monument_root(building);
    const MonumentSite site = monument_site(root);
    for (const MonumentLayoutPart& part : layout_extra_parts(site.type)) {
        for_each_tile(site.area(part), [&](int, int, int tile) {
            grids.terrain[tile] = (grids.terrain[tile] & ~kVegetation) | TERRAIN_MONUMENT_GROUND;
            set_tile_effect(root, part.part_id, tile, true);
        });
    }
    if (site.type == BUILD_LARGE_SANC_DEMETER) lay_meadow_ring(root);
    refresh_whole_map();
}

void monument_remove_from_map(int root) {
    if (!is_monument_type(buildings[root].type)) return;
    const MonumentSite site = monument_site(root);
    site.for_each_entry([&](const MonumentLayoutPart& part) {
        for_each_tile(site.area(part), [&](int, int, int tile) {
            grids.terrain[tile] &= ~TERRAIN_MONUMENT_GROUND;
            grids.height[tile] = buildings[root].base_height;
            set_tile_effect(root, part.part_id, tile, false);
        });
    });
    if (site.type == BUILD_LARGE_SANC_DEMETER) remove_meadow_ring(root);

    const TileRect area = monument_bounds(root).grown(kRemovalMargin);
    recompute_terrain_rect(area);
    refresh_tree_area(area);
    refresh_ground_area(area);
}

int monument_extra_part_at_tile(int tile) {
    if (!terrain_has(tile, TERRAIN_MONUMENT_GROUND)) return 0;
    const TilePos at = tile_pos(tile);
    for (int id = 1; id < kBuildingCount; ++id) {
        const Building& root = buildings[id];
        if (root.state == BuildingState::Free || !is_monument_type(root.type) || root.sub_type != 0) continue;
        const MonumentSite site = monument_site(id);
        for (const MonumentLayoutPart& part : layout_extra_parts(site.type)) {
            if (site.area(part).contains(at.x, at.y)) return id;
        }
    }
    return 0;
}

}  // namespace orvo
