#include "game/map/construction/gatehouse.h"

#include "game/economy/buildings/fire.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/terrain/road_images.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

struct PartPlace {
    int along;
    int across;
    bool passage;
};

constexpr PartPlace kParts[] = {{0, 0, false}, {2, 0, true}, {2, 1, true}, {3, 0, false}};

// The parts from back to front, by view rotation + orientation.
constexpr int kDrawOrder[8][4] = {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 2, 1, 3}, {3, 1, 2, 0},
                                  {3, 2, 1, 0}, {3, 2, 1, 0}, {3, 1, 2, 0}, {0, 2, 1, 3}};

constexpr ImageGroup kGroupOfStep[] = {ImageGroup::GateTower, ImageGroup::GatePassageBack, ImageGroup::GatePassageFront,
                                       ImageGroup::GateTower};

std::array<GatehousePart, 4> parts_of(int id) {
    return gatehouse_parts(buildings[id].x, buildings[id].y, buildings[id].orientation);
}

TileRect tiles_of(const GatehousePart& part) { return TileRect::square(part.pos.x, part.pos.y, part.side); }

}  // namespace

std::array<GatehousePart, 4> gatehouse_parts(int x, int y, int orientation) {
    const bool along_x = orientation != 0;
    std::array<GatehousePart, 4> parts;
    for (int step = 0; step < 4; ++step) {
        const auto [along, across, passage] = kParts[kDrawOrder[(view_orientation() + along_x) & 7][step]];
        const TilePos offset = along_x ? TilePos{along, across} : TilePos{across, along};
        parts[step] = {TilePos{x, y} + offset, passage ? 1 : 2, passage, kGroupOfStep[step]};
    }
    return parts;
}

bool gatehouse_runs_down_left(int orientation) { return (orientation == 0) != is_view_mirrored(); }

int gatehouse_image_variant(int orientation) { return orientation == 0; }

void preview_gatehouse(int x, int y, int orientation) {
    for (const GatehousePart& part : gatehouse_parts(x, y, orientation)) {
        mark_preview_if_fits(part.side, part.pos.x, part.pos.y, ~TERRAIN_ROAD, true, false);
    }
}

bool gatehouse_tile_fits(int x, int y, bool passage) {
    const bool on_road = passage && terrain_has(tile_index(x, y), TERRAIN_ROAD);
    return fits_footprint(x, y, 1, 1, on_road ? FitRules{.mask = ~TERRAIN_ROAD, .allow_figures = true} : FitRules{});
}

bool gatehouse_fits(int x, int y, int orientation) {
    const auto parts = gatehouse_parts(x, y, orientation);
    return std::all_of(parts.begin(), parts.end(), [](const GatehousePart& part) {
        return tiles_of(part).is_on_map() && !any_tile(tiles_of(part), [&](int part_x, int part_y, int) {
                   return !gatehouse_tile_fits(part_x, part_y, part.passage);
               });
    });
}

void draw_multipart_building(int id) {
    const Building& gatehouse = buildings[id];
    for (const GatehousePart& part : parts_of(id)) {
        mark_footprint_on_grids(id, part.pos.x, part.pos.y, part.side, part.side,
                                first_image(part.group) + gatehouse_image_variant(gatehouse.orientation),
                                TERRAIN_GATE | TERRAIN_BUILDING | (part.passage ? TERRAIN_ROAD : 0));
    }
    refresh_wall_images_around(gatehouse.x, gatehouse.y, kWallReachOfGate);
}

void remove_gatehouse_parts(int id) {
    for (const GatehousePart& part : parts_of(id)) remove_building_footprint(id, part.pos.x, part.pos.y);
}

void set_multipart_building_images(int id) {
    for (const GatehousePart& part : parts_of(id))
        clear_footprint_from_grids(id, part.pos.x, part.pos.y, part.side, part.side);
}

void turn_multipart_building_to_ruin(int id) {
    cancel_pending_undo();
    building_release(id);
    remove_gatehouse_parts(id);
    // Round each tower's square, so that the ruins' ids follow the order in which they fall.
    static constexpr TilePos kRuinOrder[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const GatehousePart& part : parts_of(id)) {
        for (int k = 0; k < part.side * part.side; ++k)
            create_burning_ruin(part.pos.x + kRuinOrder[k].x, part.pos.y + kRuinOrder[k].y, 0);
    }
    buildings[id].state = BuildingState::Gone;
}

}  // namespace orvo
