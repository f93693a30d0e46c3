#include "game/map/editor/paint.h"

#include "game/map/editor/brush.h"
#include "game/map/rings.h"

namespace orvo {

namespace {

constexpr int kScrubPerUnit = 8;
constexpr int kMarshScrubRings = 6;

// What any new terrain replaces.
constexpr TerrainFlags kSurface = TERRAIN_TREES | TERRAIN_ROCK_MASK | TERRAIN_WATER | TERRAIN_DEEP_WATER |
                                  TERRAIN_BUILDING | TERRAIN_GARDEN | TERRAIN_ROAD | TERRAIN_MEADOW | TERRAIN_BEACH |
                                  TERRAIN_REGROWING | TERRAIN_MARSH;
constexpr TerrainFlags kSurfaceAndQuake = kSurface | TERRAIN_QUAKE_ZONE;
constexpr TerrainFlags kBareGround = kSurfaceAndQuake | TERRAIN_SCRUB;
constexpr TerrainFlags kUnderRoads = kSurface & ~(TERRAIN_ROAD | TERRAIN_BEACH);
constexpr TerrainFlags kDisasterZones = TERRAIN_LAVA_ZONE | TERRAIN_FLOOD_ZONE;

void replace(int tile, TerrainFlags cleared, TerrainFlags painted) {
    grids.terrain[tile] = (grids.terrain[tile] & ~cleared) | painted;
}

// Leaves a tile alone that has the terrain already.
bool paint_new(int x, int y, TerrainFlags cleared, TerrainFlags painted) {
    const int tile = tile_index(x, y);
    if (terrain_has(tile, painted)) return false;
    replace(tile, cleared, painted);
    return true;
}

void paint_growth(int x, int y, TerrainFlags cleared, TerrainFlags painted) {
    const int tile = tile_index(x, y);
    if (paint_new(x, y, cleared, painted) && grids.scrub_amount[tile] != 0) grids.terrain[tile] |= TERRAIN_SCRUB;
}

void paint_zone(int tile, TerrainFlags zone, bool erase) {
    if (!erase || terrain_has(tile, zone)) replace(tile, kDisasterZones, erase ? 0 : zone);
}

}  // namespace

void paint_dirt(int x, int y) {
    const int tile = tile_index(x, y);
    if (grids.terrain[tile] == 0) return;
    replace(tile, kBareGround, 0);
    grids.draw_bits[tile] = DRAW_ANCHOR;
    grids.tile_marks[tile] &= ~(MARK_SIZE | MARK_PREVIEW);
    grids.info_mark[tile] = grids.structure_piece[tile] = grids.scrub_amount[tile] = 0;
    grids.wall_damage[tile] = grids.building_id[tile] = 0;
}

void paint_trees(int x, int y) { paint_growth(x, y, kSurfaceAndQuake, TERRAIN_TREES); }

void paint_meadow(int x, int y) { paint_growth(x, y, kSurface, TERRAIN_MEADOW); }

void paint_rock(int x, int y, TerrainFlags kind) {
    const int tile = tile_index(x, y);
    if ((grids.terrain[tile] & TERRAIN_ROCK_MASK) != kind) replace(tile, kBareGround | kDisasterZones, kind);
}

void add_scrub(int x, int y, int units) {
    const int tile = tile_index(x, y);
    const int amount = std::clamp(grids.scrub_amount[tile] + kScrubPerUnit * units, 0, kMaxScrubAmount);
    grids.scrub_amount[tile] = static_cast<std::uint8_t>(amount);
    if (amount > 0) {
        replace(tile, kSurfaceAndQuake, TERRAIN_SCRUB);
    } else {
        replace(tile, TERRAIN_SCRUB, 0);
    }
    finish_tile(tile);
}

void paint_full_scrub(int x, int y) {
    if (paint_new(x, y, kSurfaceAndQuake, TERRAIN_SCRUB)) finish_tile(tile_index(x, y));
}

void paint_marsh(int x, int y) { paint_new(x, y, (kSurface & ~TERRAIN_REGROWING) | TERRAIN_SCRUB, TERRAIN_MARSH); }

void paint_beach(int x, int y) {
    const int tile = tile_index(x, y);
    if (grids.paint_lock[tile] != 0) return;
    grids.scrub_amount[tile] = 0;
    replace(tile, kBareGround, TERRAIN_BEACH);
}

void paint_water(int x, int y) {
    const int tile = tile_index(x, y);
    if (grids.paint_lock[tile] == 0 && paint_new(x, y, kBareGround & ~TERRAIN_DEEP_WATER, TERRAIN_WATER))
        grids.scrub_amount[tile] = 0;
}

void paint_quake_zone(int x, int y) { paint_new(x, y, kUnderRoads, TERRAIN_QUAKE_ZONE); }

void paint_road(int x, int y) { paint_new(x, y, kUnderRoads, TERRAIN_ROAD); }

void paint_lava_zone(int x, int y, bool erase) { paint_zone(tile_index(x, y), TERRAIN_LAVA_ZONE, erase); }

void paint_flood_zone(int x, int y, bool erase) {
    if (!terrain_has(tile_index(x, y), TERRAIN_ROCK_MASK)) paint_zone(tile_index(x, y), TERRAIN_FLOOD_ZONE, erase);
}

void paint_regrowing(int x, int y, bool erase) { set_terrain(tile_index(x, y), TERRAIN_REGROWING, !erase); }

void scrub_around_marsh(int x, int y) {
    constexpr TerrainFlags kGrowsNoScrub =
        TERRAIN_ROCK_MASK | TERRAIN_WATER | TERRAIN_ROAD | TERRAIN_BEACH | TERRAIN_MARSH;
    for (int ring = kMarshScrubRings; ring >= 1; --ring) {
        const int amount = kScrubPerUnit * (2 * (kMarshScrubRings - ring) + 1);
        for (const TilePos step : square_ring(ring)) {
            const int tile = tile_index(x + step.x, y + step.y);
            if (ring_tile_out_of_range(x + step.x, y + step.y) || terrain_has(tile, kGrowsNoScrub)) continue;
            if (!terrain_has(tile, TERRAIN_SCRUB) || grids.scrub_amount[tile] < amount)
                grids.scrub_amount[tile] = static_cast<std::uint8_t>(amount);
            grids.terrain[tile] |= TERRAIN_SCRUB;
        }
    }
    refresh_after_terrain_edit(x, y, 2 * kMarshScrubRings);
}

}  // namespace orvo
