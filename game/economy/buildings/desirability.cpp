#include "game/economy/buildings/desirability.h"

#include <algorithm>

#include "game/economy/agora/placement.h"
#include "game/economy/models.h"
#include "game/economy/storage/storage.h"
#include "game/map/construction/stadium.h"
#include "game/map/rings.h"
#include "game/myth/monuments/monument.h"

namespace orvo {
namespace {

constexpr int kMaxRings = 6;
constexpr int kWatersideBonus = 10;

// From a dock's origin to the corners of the ground that it covers with its dock house, by orientation.
constexpr Slots<TileRect, 4> kDockGrounds{{{-1, 0, 2, 5}, {-4, -1, 1, 2}, {-1, -4, 2, 1}, {0, -1, 5, 1}}};
constexpr TileRect kRanchGround{0, -1, 6, 2};

TileRect moved_to(TileRect ground, TilePos origin) {
    return {origin.x + ground.x0, origin.y + ground.y0, origin.x + ground.x1, origin.y + ground.y1};
}

void add_desirability(int x, int y, int value) {
    if (ring_tile_out_of_range(x, y)) return;
    std::int8_t& cell = grids.desirability[tile_index(x, y)];
    cell = static_cast<std::int8_t>(std::clamp(cell + value, -kMaxDesirability, kMaxDesirability));
}

// Adds to the tiles just outside the rectangle.
void add_desirability_ring(TileRect inside, int value) {
    const TileRect ring = inside.grown(1);
    for (int x = ring.x0; x <= ring.x1; ++x) {
        add_desirability(x, ring.y0, value);
        add_desirability(x, ring.y1, value);
    }
    for (int y = inside.y0; y <= inside.y1; ++y) {
        add_desirability(ring.x0, y, value);
        add_desirability(ring.x1, y, value);
    }
}

// The ground of a building that is not a square.
std::optional<TileRect> oblong_ground(const Building& building) {
    const int id = building_id_of(building);
    if (is_monument_type(building.type)) return monument_bounds(id);
    if (const auto bounds = agora_bounds(id))
        return TileRect{bounds->min.x, bounds->min.y, bounds->max.x, bounds->max.y};
    switch (building.type) {
        case BUILD_DOCK: return moved_to(kDockGrounds[building.orientation & 3], building.pos());
        case BUILD_STADIUM: return stadium_rectangle(id);
        case BUILD_HORSE_RANCH: return moved_to(kRanchGround, building.pos());
        default: return std::nullopt;
    }
}

// A bay, a dock house and a corral stand within the ground of the storehouse, dock and ranch that spread for them.
bool spreads_through_its_owner(int type) {
    return type == BUILD_STOREHOUSE_BAY || type == BUILD_DOCK_HOUSE || type == BUILD_HORSE_CORRAL;
}

void spread_from(const Building& building) {
    const int range = building_model_value(building.type, MODEL_DESIRABILITY_RANGE);
    if (!building.is_main_part() || range <= 0 || spreads_through_its_owner(building.type)) return;
    const int value = building_model_value(building.type, MODEL_DESIRABILITY);
    const int step_size = building_model_value(building.type, MODEL_DESIRABILITY_STEP_SIZE);
    const int step = building_model_value(building.type, MODEL_DESIRABILITY_STEP);

    if (const std::optional<TileRect> ground = oblong_ground(building)) {
        spread_desirability_rect(ground->x0, ground->y0, ground->x1, ground->y1, value, step_size, step, range);
    } else {
        const bool yard = building.type == BUILD_STOREHOUSE || building.type == BUILD_TRADING_POST;
        const int side = yard ? storage_yard_size(building.type) : building.size;
        spread_desirability(building.x, building.y, side, value, step_size, step, range);
    }
}

}  // namespace

void desirability_update() {
    grids.desirability.fill(0);
    for_each_building(spread_from);
}

void spread_desirability_rect(int x0, int y0, int x1, int y1, int value, int step_size, int step, int range) {
    // The first step comes one ring earlier than it does around a square.
    for (int ring = 0, rings_at_value = 1; ring < std::min(range, kMaxRings); ++ring) {
        add_desirability_ring(TileRect{x0, y0, x1, y1}.grown(ring), value);
        if (++rings_at_value >= step_size) {
            value += step;
            rings_at_value = 0;
        }
    }
}

void buildings_update_desirability_value() {
    for_each_building([](Building& building) {
        int best = grids.desirability[building.tile_index];
        for_each_tile(TileRect::square(building.x, building.y, building.size),
                      [&](int, int, int tile) { best = std::max<int>(best, grids.desirability[tile]); });
        building.desirability = static_cast<std::int8_t>(best + (building.waterside ? kWatersideBonus : 0));
    });
}

}  // namespace orvo
