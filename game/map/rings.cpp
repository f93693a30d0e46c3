#include "game/map/rings.h"

#include <array>
#include <vector>

#include "game/economy/models.h"
#include "game/map/footprints.h"

namespace orvo {

namespace {

constexpr int kMaxDesirabilityRange = 6;
constexpr int kWidestWoodRing = 11;
constexpr int kDesirableGround = 5;
constexpr int kRingWeightUnit = 27720;  // every ring's number divides it

// Calls `visit(x, y)` for the border of a rectangle, row by row.
template <class Visit>
void for_each_border_cell(TileRect rect, Visit visit) {
    for (int y = rect.y0; y <= rect.y1; ++y) {
        const int step = y == rect.y0 || y == rect.y1 ? 1 : rect.width() - 1;
        for (int x = rect.x0; x <= rect.x1; x += step) visit(x, y);
    }
}

struct RingTables {
    std::array<std::vector<TilePos>, kMaxRing + 1> squares;
    std::array<std::vector<TilePos>, kMaxFootprintSide + 1> footprints;
};

RingTables build_ring_tables() {
    RingTables tables;
    for (int k = 1; k <= kMaxRing; ++k) {
        for_each_border_cell(TileRect::around(0, 0, k), [&](int x, int y) { tables.squares[k].push_back({x, y}); });
    }
    for (int side = 1; side <= kMaxFootprintSide; ++side) {
        std::vector<TilePos>& ring = tables.footprints[side];
        for (int i = 0; i < side; ++i) ring.push_back({i, -1});
        for (int i = 0; i < side; ++i) ring.push_back({side, i});
        for (int i = side - 1; i >= 0; --i) ring.push_back({i, side});
        for (int i = side - 1; i >= 0; --i) ring.push_back({-1, i});
    }
    return tables;
}

const RingTables ring_tables = build_ring_tables();

void spread_like(int type, int x, int y) {
    spread_desirability(x, y, 1, building_model_value(type, MODEL_DESIRABILITY),
                        building_model_value(type, MODEL_DESIRABILITY_STEP_SIZE),
                        building_model_value(type, MODEL_DESIRABILITY_STEP),
                        building_model_value(type, MODEL_DESIRABILITY_RANGE));
}

void spread_rubble(int x, int y) {
    add_desirability_ring(x, y, 1, 1, -2);
    add_desirability_ring(x, y, 1, 2, -1);
}

}  // namespace

std::span<const TilePos> square_ring(int k) { return ring_tables.squares[k >= 1 && k <= kMaxRing ? k : 0]; }

std::span<const TilePos> footprint_ring(int side) {
    return ring_tables.footprints[side >= 1 && side <= kMaxFootprintSide ? side : 0];
}

void add_desirability_ring(int x, int y, int side, int ring, int value) {
    for_each_border_cell(TileRect::square(x, y, side).grown(ring), [value](int ring_x, int ring_y) {
        if (ring_tile_out_of_range(ring_x, ring_y)) return;
        std::int8_t& cell = grids.desirability[tile_index(ring_x, ring_y)];
        cell = static_cast<std::int8_t>(std::clamp(cell + value, -kMaxDesirability, kMaxDesirability));
    });
}

void spread_desirability(int x, int y, int side, int value, int rings_per_step, int step, int range) {
    if (side <= 0) return;
    int rings_at_value = 0;
    for (int ring = 1; ring <= std::min(range, kMaxDesirabilityRange); ++ring) {
        add_desirability_ring(x, y, side, ring, value);
        if (++rings_at_value >= rings_per_step) {
            value += step;
            rings_at_value = 0;
        }
    }
}

void apply_terrain_desirability() {
    for_each_playable_tile([](int x, int y, int tile) {
        const int id = grids.building_id[tile];
        if (id != 0 && (buildings[id].type == BUILD_AVENUE || buildings[id].type == BUILD_BOULEVARD)) {
            spread_like(buildings[id].type, x, y);
        } else if (is_quake_rock(tile)) {
            spread_like(BUILD_HOUSE1, x, y);  // a crack is as unsightly as a hut
        } else if (grids.tile_marks[tile] & MARK_QUAKE) {
            grids.tile_marks[tile] &= ~MARK_QUAKE;
        } else if (terrain_has(tile, TERRAIN_GARDEN)) {
            spread_like(BUILD_GARDENS, x, y);
        } else if (terrain_has(tile, TERRAIN_RUBBLE)) {
            spread_rubble(x, y);
        }
    });
}

bool is_desirable_non_beach(int tile) {
    return !terrain_has(tile, TERRAIN_BEACH) && grids.desirability[tile] >= kDesirableGround;
}

bool ring_is_wooded(int x, int y, int k) {
    const std::span<const TilePos> ring = square_ring(std::min(k, kWidestWoodRing));
    return std::all_of(ring.begin(), ring.end(), [=](TilePos step) {
        return ring_tile_out_of_range(x + step.x, y + step.y) ||
               terrain_has(tile_index(x + step.x, y + step.y), TERRAIN_TREES | TERRAIN_ROCK);
    });
}

int ring_share_with_flags(int x, int y, int rings, TerrainFlags mask) {
    int balance = 0;
    int total = 0;
    for (int k = 1; k <= std::min(rings, kMaxRing); ++k) {
        const int weight = kRingWeightUnit / k;
        for (const TilePos step : square_ring(k)) {
            if (ring_tile_out_of_range(x + step.x, y + step.y)) continue;
            total += weight;
            balance += terrain_has(tile_index(x + step.x, y + step.y), mask) ? weight : -weight;
        }
    }
    return total > 0 ? std::max(balance, 0) * 100 / total : 0;
}

}  // namespace orvo
