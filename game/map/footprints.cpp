#include "game/map/footprints.h"

#include <array>

#include "game/economy/building.h"
#include "game/economy/farms/farms.h"
#include "game/figures/tile_chains.h"
#include "game/map/construction/building_setup.h"
#include "game/map/construction/tool.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/tile_images.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

FootprintSize current_footprint_size;

namespace {

constexpr int kFarmSide = 3;

void set_current_square(int side) { current_footprint_size = {side, side}; }

std::uint8_t position_code(int column, int row) { return static_cast<std::uint8_t>(row << kDrawRowShift | column); }

// A footprint is drawn at its leftmost tile on the screen.
std::uint8_t anchor_code(int width, int height) {
    const int rotation = view_orientation();
    return position_code(rotation >= 4 ? width - 1 : 0, rotation == 0 || rotation == 6 ? height - 1 : 0);
}

// Writes all but the terrain flags.
void write_footprint(int building, TileRect block, int image) {
    const std::uint8_t anchor = anchor_code(block.width(), block.height());
    for_each_tile(block, [&](int x, int y, int tile) {
        const std::uint8_t position = position_code(x - block.x0, y - block.y0);
        grids.building_id[tile] = static_cast<std::int16_t>(building);
        grids.tile_marks[tile] = (grids.tile_marks[tile] & ~(MARK_SIZE | MARK_PREVIEW)) | (block.width() - 1);
        grids.terrain_image[tile] = image;
        grids.draw_bits[tile] = position == anchor ? position | DRAW_ANCHOR : position;
    });
}

void mark_shore_footprint(int building, TileRect block, int image) {
    if (!block.is_on_map()) return;
    for_each_tile(block, [](int, int, int tile) {
        if (!terrain_has(tile, TERRAIN_WATER)) grids.terrain[tile] &= GROUND_KEEP;
        grids.terrain[tile] |= TERRAIN_BUILDING;
    });
    write_footprint(building, block, image);
}

void vacate_tile(int tile, int former_type) {
    if (former_type != BUILD_NOTHING && former_type != BUILD_RUIN)
        grids.rubble_type[tile] = static_cast<std::uint8_t>(former_type);
    grids.info_mark[tile] = grids.structure_piece[tile] = 0;
    grids.building_id[tile] = grids.wall_damage[tile] = 0;
    grids.tile_marks[tile] &= ~(MARK_SIZE | MARK_PREVIEW);
    grids.draw_bits[tile] = DRAW_ANCHOR;
}

// Some buildings are drawn as several footprints and removed as one. Others take the size that the origin's tile
// gave.
int side_to_remove(int building) {
    if (building_is_farm(building)) return kFarmSide;
    if (is_elite_house(buildings[building].type)) return kEliteHouseSide;
    if (is_monument_type(buildings[building].type)) return part_size_of_building(building);
    return current_footprint_size.rows;
}

bool keeps_build_margin(TileRect block) { return block.grown(kBuildMargin).is_on_map(); }

// A site is all beach or has none.
bool beach_allows(TileRect block, bool beach_ok) {
    const bool on_beach = beach_ok && terrain_has(tile_index(block.x0, block.y0), TERRAIN_BEACH);
    return !any_tile(block, [on_beach](int, int, int tile) { return terrain_has(tile, TERRAIN_BEACH) != on_beach; });
}

bool is_unfit_ground(int x, int y, int tile) {
    return is_near_playable_edge(x, y, kBuildMargin) || is_beach_bank(tile);
}

}  // namespace

int get_building_root_part(int building) {
    for (int steps = 0; steps < kMaxChainParts; ++steps) {
        if (buildings[building].is_main_part()) return building;
        building = buildings[building].parent_part;
    }
    return 0;
}

TilePos footprint_top_left(int x, int y, int side) {
    const TilePos far_corner = view_step(side - 1, side - 1);
    return {x + std::min(far_corner.x, 0), y + std::min(far_corner.y, 0)};
}

TilePos footprint_held_corner(TilePos top_left, int side) {
    return top_left + (top_left - footprint_top_left(top_left.x, top_left.y, side));
}

void mark_footprint_on_grids(int building, int x, int y, int width, int height, int image, TerrainFlags flags) {
    const TileRect block = TileRect::sized(x, y, width, height);
    if (!block.is_on_map()) return;
    for_each_tile(block,
                  [flags](int, int, int tile) { grids.terrain[tile] = flags | (grids.terrain[tile] & GROUND_KEEP); });
    write_footprint(building, block, image);
    refresh_images_around_footprint(x, y, width);
}

void mark_shore_footprint_2x2(int building, int x, int y, int image) {
    mark_shore_footprint(building, TileRect::square(x, y, 2), image);
}

void mark_shore_footprint_3x3(int building, int x, int y, int image) {
    mark_shore_footprint(building, TileRect::square(x, y, 3), image);
}

void clear_footprint_from_grids(int building, int x, int y, int width, int height) {
    const TileRect block = TileRect::sized(x, y, width, height);
    const int type = buildings[building].type;
    if (!block.is_on_map() || is_agora_type(type)) return;
    for_each_tile(block, [=](int, int, int tile) {
        if (grids.building_id[tile] != building) return;
        // Rubble where no building stood, a road for one, remembers no building.
        const int former_type = building == 0 && terrain_has(tile, TERRAIN_WALL) ? BUILD_WALL : type;
        if (former_type == BUILD_NOTHING) grids.rubble_type[tile] = 0;
        vacate_tile(tile, former_type);
        grids.terrain[tile] &= GROUND_KEEP | TERRAIN_WATER;
        if (terrain_has(tile, TERRAIN_WATER)) return;
        grids.terrain[tile] |= TERRAIN_RUBBLE;
        grids.terrain_image[tile] = first_image(ImageGroup::Rubble) + (grids.random_byte[tile] & 7);
    });
    refresh_water_images_rect({x, y, x + width, y + height}, false);
}

void remove_building_footprint(int building, int x, int y) {
    if (!is_on_map(x, y)) return;
    const int origin = find_footprint_origin(x, y);
    if (grids.terrain[origin] == TERRAIN_ROCK) return;
    const int side = side_to_remove(building);
    const int type = buildings[building].type;
    const bool stands_on_road = type == BUILD_NO_ACCESS || is_agora_type(type);
    const TerrainFlags keep = GROUND_KEEP | TERRAIN_WATER | (stands_on_road ? grids.terrain[origin] & TERRAIN_ROAD : 0);

    const TileRect block = TileRect::square(tile_x(origin), tile_y(origin), side);
    for_each_tile(block, [=](int part_x, int part_y, int tile) {
        if (building != 0 && grids.building_id[tile] != building) return;
        vacate_tile(tile, type);
        if (terrain_has(tile, TERRAIN_WATER) && !terrain_has(tile, TERRAIN_BEACH)) {
            grids.terrain[tile] = TERRAIN_WATER;
            set_water_tile(part_x, part_y, true);
        } else {
            grids.terrain_image[tile] = plain_ground_image(tile);
            grids.terrain[tile] &= keep;
        }
    });

    const TileRect around = TileRect::square(block.x0, block.y0, side + 2);
    rebuild_ground_images(around, false, false);
    refresh_images_around_footprint(block.x0, block.y0, side + 1);
    refresh_meadow_images_rect(around);
    refresh_beach_images_rect(around);
    refresh_water_images_rect(around, false);
    refresh_marsh_images_rect(around);
    refresh_rubble_images_rect(around);
}

int footprint_side_at(int tile) {
    const int side = (grids.tile_marks[tile] & MARK_SIZE) + 1;
    return side <= kMaxFootprintSide ? side : 1;
}

int find_footprint_origin(int x, int y) {
    int tile = tile_index(x, y);
    const int side = footprint_side_at(tile);
    set_current_square(side);
    for (int steps = 0; steps < side && (grids.draw_bits[tile] & DRAW_COLUMN); ++steps) tile -= 1;
    for (int steps = 0; steps < side && (grids.draw_bits[tile] & DRAW_ROW); ++steps) tile -= kGridSide;
    return tile;
}

void update_draw_anchors() {
    for_each_playable_tile([](int, int, int tile) {
        const int side = footprint_side_at(tile);
        if (side == 1) return;
        std::uint8_t& bits = grids.draw_bits[tile];
        bits = (bits & DRAW_POSITION) == anchor_code(side, side) ? bits | DRAW_ANCHOR : bits & ~DRAW_ANCHOR;
    });
}

bool has_blocking_figure(int tile) {
    for (const Figure& figure : figures_on_tile(tile)) {
        if (figure.type != FIG_XGUY) return true;
    }
    return false;
}

bool fits_footprint(int x, int y, int width, int height, FitRules rules) {
    const TileRect block = TileRect::sized(x, y, width, height);
    const TerrainFlags obstacles = (rules.mask & BLOCKS_BUILDING) | TERRAIN_MONUMENT_GROUND;
    const auto unfit = [&](int part_x, int part_y, int tile) {
        return terrain_has(tile, obstacles) || (rules.need_empty_image && grids.terrain_image[tile] != 0) ||
               is_unfit_ground(part_x, part_y, tile) || (!rules.allow_figures && has_blocking_figure(tile));
    };
    return keeps_build_margin(block) && !any_tile(block, unfit) && beach_allows(block, rules.beach_ok);
}

bool fits_square_footprint(int side, int x, int y, TerrainFlags mask, bool allow_beach) {
    const TilePos corner = footprint_top_left(x, y, side);
    const TileRect block = TileRect::square(corner.x, corner.y, side);
    set_current_square(side);
    const TerrainFlags obstacles = mask & (allow_beach ? BLOCKS_BUILDING : BLOCKS_BUILDING_OR_BEACH);
    return block.is_on_map() && !any_tile(block, [obstacles](int part_x, int part_y, int tile) {
               return terrain_has(tile, obstacles) || is_unfit_ground(part_x, part_y, tile);
           });
}

void mark_preview_if_fits(int side, int x, int y, TerrainFlags mask, bool exact, bool allow_beach) {
    set_current_square(side);
    const TilePos corner = exact ? TilePos{x, y} : footprint_top_left(x, y, side);
    const TileRect block = TileRect::square(corner.x, corner.y, side);
    const auto taken = [mask](int, int, int tile) {
        return terrain_has(tile, mask & BLOCKS_BUILDING) || has_blocking_figure(tile);
    };
    if (keeps_build_margin(block) && beach_allows(block, allow_beach) && !any_tile(block, taken))
        mark_preview_footprint(block);
}

void mark_preview_footprint(TileRect area) {
    for_each_tile(area, [](int, int, int tile) { grids.tile_marks[tile] |= MARK_PREVIEW; });
    construction.preview_shown = true;
}

void clear_preview_marks() {
    for (std::uint8_t& marks : grids.tile_marks) marks &= ~(MARK_PREVIEW | MARK_BRIDGE);
}

}  // namespace orvo
