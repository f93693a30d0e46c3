#include "game/figures/animals/wild_animals.h"

#include <algorithm>

#include "game/figures/animals/animal_packs.h"
#include "game/figures/steps.h"
#include "game/figures/tile_chains.h"
#include "game/map/routes/route_search.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/random.h"

namespace orvo {

namespace {

// No wild animal stands on these.
constexpr TerrainFlags kForbiddenGround = TERRAIN_MONUMENT_GROUND | TERRAIN_ROCK_MASK | TERRAIN_OUTSIDE_MAP |
                                          TERRAIN_REGROWING | TERRAIN_GATE | TERRAIN_WALL | TERRAIN_RUBBLE |
                                          TERRAIN_GARDEN | TERRAIN_BUILDING;
// Rough ground. Of it only water and marsh keep an animal off, unless it is ground of the animal's own.
constexpr TerrainFlags kRoughGround = NATURAL_OBSTACLES | TERRAIN_BEACH | TERRAIN_ROAD;
static_assert(kForbiddenGround == 0x103AD02A && kRoughGround == 0x5371267);

// The rough ground that each kind may stand on as well, by `WildKind`: neither has any.
constexpr TerrainFlags kOwnGround[] = {0, 0};

TerrainFlags own_ground(WildKind kind) { return kOwnGround[static_cast<int>(kind)]; }

constexpr int kTooBuiltUp = 20;  // desirability

bool is_unoccupied(int tile) {
    for (const Figure& figure : figures_on_tile(tile)) {
        if (figure.type != FIG_XGUY) return false;
    }
    return true;
}

bool can_walk(TilePos from, TilePos to) { return can_reach_tile_11c(from.x, from.y, to.x, to.y); }

template <class Points>
bool dens_are_valid(const Points& dens, WildKind kind) {
    for (int i = 0; i < dens.size(); ++i) {
        if (dens.is_set(i) && !tile_suits_animal(dens.at(i), kind)) return false;
    }
    return true;
}

}  // namespace

bool is_boar(int figure_type) { return figure_type == FIG_BOAR; }

bool is_boar_or_wolf(int figure_type) { return figure_type == FIG_BOAR || figure_type == FIG_WOLF; }

bool terrain_flags_compatible(std::uint32_t terrain, WildKind kind) {
    if (terrain & kForbiddenGround) return false;
    const TerrainFlags own = own_ground(kind);
    const TerrainFlags rough = terrain & kRoughGround;
    if (own == 0 && rough == 0) return true;
    if (editor_active && (rough & own) != 0) return true;
    return (terrain & (TERRAIN_WATER | TERRAIN_MARSH) & ~own) == 0;
}

bool tile_suits_animal(TilePos tile, WildKind kind) {
    return is_on_map(tile.x, tile.y) && terrain_flags_compatible(grids.terrain[tile_index(tile)], kind);
}

std::optional<TilePos> animal_free_tile_near(TilePos den, int start, TilePos from, WildKind kind) {
    for (int i = 0; i < kDenOffsetCount; ++i) {
        const TilePos tile = den + den_offset(WildKind::Boar, start + i);
        if (tile_suits_animal(tile, kind) && is_unoccupied(tile_index(tile)) && can_walk(from, tile)) return tile;
    }
    return std::nullopt;
}

std::optional<TilePos> animal_flee_step(TilePos animal, TilePos threat) {
    const int away = slope_direction(threat, animal);
    for (int turn = 0; turn < kDirectionCount - 1; ++turn) {
        const TilePos step = animal + direction_steps[(away + turn) % kDirectionCount];
        if (!is_on_map(step.x, step.y)) continue;
        const int tile = tile_index(step);
        if (grids.desirability[tile] >= kTooBuiltUp || terrain_has(tile, TERRAIN_OUTSIDE_MAP)) continue;
        if ((grids.movement_classes[tile] & OVER_LAND) && can_walk(animal, step)) return step;
    }
    return std::nullopt;
}

bool scenario_animal_points_valid() {
    return dens_are_valid(scenario.killer_points, WildKind::Wolf) &&
           dens_are_valid(scenario.prey_points, WildKind::Boar);
}

int random_in_range(int a, int b) { return std::min(a, b) + random_next() % (std::abs(b - a) + 1); }

}  // namespace orvo
