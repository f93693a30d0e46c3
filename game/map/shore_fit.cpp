#include <optional>
#include <span>

#include "game/map/construction/tool.h"
#include "game/map/footprints.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {

namespace {

constexpr int kShoreSides = 4;
constexpr TerrainFlags kLandObstacles = NATURAL_OBSTACLES | TERRAIN_BUILDING | TERRAIN_ROAD;

// From the top-left tile, for water to the north: the tiles outside the footprint that must be water too.
constexpr TilePos kWaterBeforeDock[] = {{-1, 0}, {2, 0}, {-1, -1}, {2, -1}, {0, -1}, {1, -1}};
constexpr TilePos kWaterBesideWharf[] = {{-1, 0}, {3, 0}};

struct ShoreSite {
    TilePos corner;
    int side;
    std::span<const TilePos> open_water;
    bool on_depth;

    // The tile that lies at `cell` once the site is turned so that its water is on `water_side`.
    int tile_at(TilePos cell, int water_side) const {
        for (int turn = 0; turn < water_side; ++turn) cell = {side - 1 - cell.y, cell.x};
        return tile_index(corner + cell);
    }
};

// Only the small footprint tells a beach's bank from the water on it.
bool water_row_fits(const ShoreSite& site, int water_side) {
    const int first = site.tile_at({0, 0}, water_side);
    const int last = site.tile_at({site.side - 1, 0}, water_side);
    if (site.side == 2) {
        if (is_beach_bank(std::min(first, last))) return site.on_depth && is_beach_bank(std::max(first, last));
    }
    for (int x = 0; x < site.side; ++x) {
        if (!terrain_has(site.tile_at({x, 0}, water_side), TERRAIN_WATER)) return false;
    }
    return true;
}

bool is_dry_land(const ShoreSite& site, int tile) {
    const bool wet = terrain_has(tile, TERRAIN_WATER | TERRAIN_BEACH);
    if (site.side == 2) return !wet || (site.on_depth && is_beach_bank(tile));
    return !wet && !is_beach_bank(tile);
}

bool is_open_water(const ShoreSite& site, int tile) {
    return terrain_has(tile, TERRAIN_WATER) ||
           (site.on_depth && (terrain_has(tile, TERRAIN_BEACH) || is_beach_bank(tile)));
}

// A bridge, the edge of the map, or another building on the water.
int water_obstacles(int tile) {
    return terrain_has(tile, TERRAIN_ROAD) + terrain_has(tile, TERRAIN_TREES) + terrain_has(tile, TERRAIN_BUILDING);
}

std::optional<int> count_obstacles(const ShoreSite& site, int water_side) {
    if (!water_row_fits(site, water_side)) return std::nullopt;
    for (const TilePos cell : site.open_water) {
        if (!is_open_water(site, site.tile_at(cell, water_side))) return std::nullopt;
    }
    int obstacles = 0;
    for (int x = 0; x < site.side; ++x) {
        obstacles += water_obstacles(site.tile_at({x, 0}, water_side));
        for (int y = 1; y < site.side; ++y) {
            const int tile = site.tile_at({x, y}, water_side);
            if (!is_dry_land(site, tile)) return std::nullopt;
            obstacles += terrain_has(tile, kLandObstacles);
        }
    }
    return obstacles;
}

int fit_shore(ShoreSite site, bool from_anchor) {
    if (from_anchor) site.corner = footprint_top_left(site.corner.x, site.corner.y, site.side);
    if (!TileRect::square(site.corner.x, site.corner.y, site.side).is_on_map()) return kNoShoreFit;
    for (int water_side = 0; water_side < kShoreSides; ++water_side) {
        const std::optional<int> obstacles = count_obstacles(site, water_side);
        if (!obstacles) continue;
        set_shore_orientation(water_side);
        return *obstacles;
    }
    return kNoShoreFit;
}

}  // namespace

void set_shore_orientation(int water_side) {
    construction.shore_orientation = water_side & 3;
    construction.shore_view_orientation = (water_side - view_orientation() / 2) & 3;
}

int fit_shore_2x2(int x, int y, bool from_anchor, bool on_depth) {
    return fit_shore({{x, y}, 2, kWaterBeforeDock, on_depth}, from_anchor);
}

int fit_shore_3x3(int x, int y, bool from_anchor) {
    return fit_shore({{x, y}, 3, kWaterBesideWharf, false}, from_anchor);
}

}  // namespace orvo
