#include "game/map/construction/linear_structure.h"

#include "game/economy/buildings/lifecycle.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/neighbours.h"
#include "game/map/terrain/road_images.h"
#include "game/map/terrain/tile_images.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

LinearStructure boulevard(BUILD_BOULEVARD, 3);
LinearStructure avenue(BUILD_AVENUE, 2);

namespace {

enum Orientation { ALONG_Y, ALONG_X, VERGE_EAST, VERGE_SOUTH };

// A section may lie on a garden or a road, and on a cliff face; it may not lie on anything else that holds up a
// building. The building bit itself is left to the tile's building id.
constexpr TerrainFlags kBlocksSection = (BLOCKS_BUILDING_OR_BEACH | TERRAIN_MONUMENT_GROUND) &
                                        ~(TERRAIN_GARDEN | TERRAIN_ROAD | TERRAIN_BUILDING | TERRAIN_BLOCKED);
static_assert(kBlocksSection == 0x3dffd407);

// A tile's place in its section, counted from 1, is kept as its column or its row.
int position_across(int tile, int step) {
    return step == 1 ? grids.draw_bits[tile] & DRAW_COLUMN : (grids.draw_bits[tile] & DRAW_ROW) >> kDrawRowShift;
}

int step_across(int tile) { return grids.draw_bits[tile] & DRAW_COLUMN ? 1 : kGridSide; }

bool is_road(int tile) { return terrain_has(tile, TERRAIN_ROAD); }

std::optional<int> orientation_of_road(int tile) {
    const NeighbourSamples roads = sample_neighbours_with_flags(tile, TERRAIN_ROAD);
    if (roads[DIR_E] && roads[DIR_W]) return ALONG_X;
    if (roads[DIR_N] && roads[DIR_S]) return ALONG_Y;
    if (roads[DIR_E] || roads[DIR_W]) return ALONG_X;
    if (roads[DIR_N] || roads[DIR_S]) return ALONG_Y;
    return std::nullopt;
}

}  // namespace

LinearStructure* linear_structure_of(int type) {
    if (type == BUILD_BOULEVARD) return &boulevard;
    return type == BUILD_AVENUE ? &avenue : nullptr;
}

bool is_linear_structure_tile(int tile) {
    return linear_structure_of(buildings[grids.building_id[tile]].type) != nullptr;
}

int linear_road_tile(int tile) {
    if (is_road(tile)) return tile;
    const int step = step_across(tile);
    return position_across(tile, step) == 1 ? tile + step : tile - step;
}

int linear_step_along(int tile) { return step_across(tile) == 1 ? kGridSide : 1; }

bool LinearStructure::owns(int tile) const {
    return grids.building_id[tile] != 0 && buildings[grids.building_id[tile]].type == type;
}

std::optional<LinearStructure::Snap> LinearStructure::snap_to_road(int x, int y) const {
    const int tile = tile_index(x, y);
    if (is_road(tile)) {
        const std::optional<int> along = orientation_of_road(tile);
        return along ? std::optional(Snap{{x, y}, *along}) : std::nullopt;
    }
    if (type == BUILD_BOULEVARD) return std::nullopt;
    const NeighbourSamples roads = sample_neighbours_with_flags(tile, TERRAIN_ROAD);
    if (roads[DIR_W]) return Snap{{x, y}, VERGE_EAST};
    if (roads[DIR_N]) return Snap{{x, y}, VERGE_SOUTH};
    if (roads[DIR_E]) return Snap{{x + 1, y}, ALONG_Y};
    if (roads[DIR_S]) return Snap{{x, y + 1}, ALONG_X};
    return std::nullopt;
}

LinearStructure::Section LinearStructure::section_at(int tile, int section_orientation) const {
    const int step = section_orientation & ALONG_X ? kGridSide : 1;
    return {tile - step, step, section_orientation >= VERGE_EAST ? 0 : 1};
}

int LinearStructure::drag_orientation(TilePos start, TilePos end, bool along_x, const std::optional<Snap>& snap) const {
    if (type == BUILD_BOULEVARD) return along_x;
    const bool verge_beyond_road = snap      ? snap->orientation >= VERGE_EAST
                                   : along_x ? start.y >= end.y
                                             : start.x >= end.x;
    return (verge_beyond_road ? VERGE_EAST : 0) + along_x;
}

bool LinearStructure::section_possible(const Section& section) const {
    for (int position = 0; position < width; ++position) {
        const int tile = section.first_tile + position * section.step;
        // A boulevard's road may cross a sandbank, as a road may; its verges may not.
        const bool minds_bank = type == BUILD_AVENUE || position != section.road_position;
        if (grids.building_id[tile] != 0 || terrain_has(tile, kBlocksSection) || (minds_bank && is_beach_bank(tile)))
            return false;
    }
    const auto runs_alongside = [&](int tile) {
        return is_linear_structure_tile(tile) && position_across(tile, section.step) != 0;
    };
    return is_road(section.first_tile + section.road_position * section.step) &&
           !runs_alongside(section.first_tile - section.step) &&
           !runs_alongside(section.first_tile + width * section.step);
}

void LinearStructure::ensure_building() {
    if (building == 0 || buildings[building].type != type) building = building_create(type, 0, 0);
}

void LinearStructure::place_section(const Section& section) {
    for (int position = 0; position < width; ++position) {
        const int tile = section.first_tile + position * section.step;
        const bool is_verge = position != section.road_position;
        grids.building_id[tile] = static_cast<std::int16_t>(building);
        grids.terrain[tile] =
            (grids.terrain[tile] | TERRAIN_BUILDING) & ~(TERRAIN_GARDEN | (is_verge ? TERRAIN_ROAD : 0));
        grids.tile_marks[tile] = 0;
        grids.draw_bits[tile] =
            DRAW_ANCHOR | (position + 1) << (section.step == 1 ? 0 : kDrawRowShift) | (is_verge ? DRAW_SIDE : 0);
        // Until the images of the whole structure are chosen at the end of the drag.
        grids.terrain_image[tile] = is_verge ? first_image(ImageGroup::AvenueSides) + (grids.random_byte[tile] & 7)
                                             : first_image(ImageGroup::AvenueRoad);
    }
}

void LinearStructure::drag(bool preview, int x0, int y0, int x1, int y1) {
    construction.drag_count = 0;
    const std::optional<Snap> snap = snap_to_road(x0, y0);
    const TilePos start = snap ? snap->pos : TilePos{x0, y0};
    const TileRect extent = TileRect::between(start.x, start.y, x1, y1).clamped();
    if (extent.width() <= 1 && extent.height() <= 1) return;
    const bool along_x = extent.width() > extent.height();
    orientation = drag_orientation(start, {x1, y1}, along_x, snap);

    const TileRect line =
        along_x ? TileRect{extent.x0, start.y, extent.x1, start.y} : TileRect{start.x, extent.y0, start.x, extent.y1};
    release_undo_marks();
    for_each_tile(line, [&](int, int, int tile) {
        const Section section = section_at(tile, orientation);
        if (!section_possible(section)) return;
        if (preview) {
            for (int position = 0; position < width; ++position)
                grids.tile_marks[section.first_tile + position * section.step] |= MARK_PREVIEW;
        } else {
            ensure_building();
            if (building == 0) return;
            place_section(section);
        }
        ++construction.drag_count;
    });
    rebuild_garden_images();
    if (!preview) {
        // Before the images, which would turn the verge of a lone section into road.
        construction.drag_count = std::max(construction.drag_count - remove_isolated_sections(), 0);
        refresh();
        refresh_road_images_rect(extent.grown(2));
    }
    request_redraw();
}

void LinearStructure::remove_section(const Section& section) {
    for (int position = 0; position < width; ++position) {
        const int tile = section.first_tile + position * section.step;
        grids.terrain_image[tile] = plain_ground_image(tile);
        grids.draw_bits[tile] = DRAW_ANCHOR;
        grids.terrain[tile] &= GROUND_KEEP | TERRAIN_ROAD;
        grids.building_id[tile] = grids.wall_damage[tile] = 0;
        grids.info_mark[tile] = grids.structure_piece[tile] = 0;
    }
    recount();
    if (section_count == 0) delete_building();
}

void LinearStructure::remove_at(bool mark_only, int x, int y) {
    const int tile = tile_index(x, y);
    const int step = step_across(tile);
    const int first = tile - std::max(position_across(tile, step) - 1, 0) * step;
    const int last = first + (width - 1) * step;
    const TileRect tiles{tile_x(first), tile_y(first), tile_x(last), tile_y(last)};
    if (mark_only) return for_each_tile(tiles, [](int, int, int part) { grids.terrain[part] &= GROUND_KEEP; });
    remove_section({first, step, 0});
    rebuild_ground_images(tiles, false, true);
    refresh_meadow_images_rect(tiles);
    refresh_marsh_images_rect(tiles);
    refresh_beach_images_rect(tiles);
}

int LinearStructure::remove_isolated_sections() {
    int removed = 0;
    for_each_playable_tile([&](int x, int y, int tile) {
        if (!owns(tile)) return;
        const int along = linear_step_along(tile);
        if (is_linear_structure_tile(tile - along) || is_linear_structure_tile(tile + along)) return;
        remove_at(false, x, y);
        ++removed;
    });
    return removed;
}

void LinearStructure::recount() {
    section_count = 0;
    for_each_playable_tile([&](int, int, int tile) {
        if (!owns(tile)) return;
        if (grids.draw_bits[tile] & DRAW_SIDE) grids.terrain[tile] &= ~TERRAIN_ROAD;
        section_count += position_across(tile, step_across(tile)) == 1;
        if (buildings[building].type != type) building = grids.building_id[tile];
        grids.building_id[tile] = static_cast<std::int16_t>(building);
    });
}

void LinearStructure::refresh() {
    recount();
    recount();
    update_images();
}

void LinearStructure::delete_building() {
    if (building != 0 && buildings[building].type == type) building_delete(building);
    building = section_count = 0;
}

void LinearStructure::find_building() {
    const auto found = std::find_if(buildings.begin(), buildings.end(), [this](const Building& record) {
        return record.in_use_or_new() && record.type == type;
    });
    building = found == buildings.end() ? 0 : building_id_of(*found);
    section_count = 0;
}

}  // namespace orvo
