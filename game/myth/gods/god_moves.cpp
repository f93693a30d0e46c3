#include "game/figures/combat.h"
#include "game/figures/ring_search.h"
#include "game/figures/roaming.h"
#include "game/map/rings.h"
#include "game/map/searches/area_queries.h"
#include "game/myth/army/rally_points.h"
#include "game/myth/gods/god_routine.h"
#include "game/shell/base/hooks/sound.h"

namespace orvo {
namespace {

constexpr int kOutermostRing = 11;
constexpr int kBestScore = 5;

// How good a tile is for a god to stand on: the farther from the map's edge the better; 0 when it will not do.
int standing_score(TilePos at) {
    constexpr TerrainFlags kObstacles = BLOCKS_BUILDING & ~TERRAIN_TREES;
    const int tile = tile_index(at);
    if (!is_playable(at.x, at.y) || grids.building_id[tile] || terrain_has(tile, kObstacles)) return 0;
    if (rect_has_flags(at.x, at.y, 1, kBuildMargin, TERRAIN_OUTSIDE_MAP)) return 0;
    // Each of these distances from the edge that the tile clears adds a point to the least score.
    constexpr int kEdgeMargins[] = {3, 7, 12};
    constexpr int kLeastScore = 2;
    int score = kLeastScore;
    for (const int margin : kEdgeMargins) {
        if (is_near_playable_edge(at.x, at.y, margin)) break;
        ++score;
    }
    return score;
}

// The last dry tile of the route, or the destination when there is none.
TilePos landing_of_route(const Figure& god) {
    TilePos landing = god.destination();
    TilePos at = god.tile();
    for (int step = god.route_step; god.route_slot && step < god.route_length; ++step) {
        at = at + direction_steps[route_store.route_steps[god.route_slot][step]];
        if (!is_unbridged_water(tile_index(at))) landing = at;
    }
    return landing;
}

}  // namespace

bool is_hostile_god_figure(int figure) {
    const GodState& god = gods[figures[figure].kind];
    return god.hostile == 1 && god.active == GOD_ACTIVE;
}

bool is_poseidon_figure(int figure) { return figures[figure].type == FIG_GOD && figures[figure].kind == GOD_POSEIDON; }

void god_vanish(Figure& god) {
    god.action = GodAction::Vanish;
    god.anim_frame = 0;
    play_god_figure_sound(god.id(), FigureSound::Vanish);
}

void god_appear(Figure& god, int next_action) {
    god.action = GodAction::Appear;
    god.action_param = next_action;
    god.anim_frame = 0;
    god_sound_pending = true;
}

void god_start_roaming(Figure& god) {
    roamer_start_from_building(god.id());
    god.roam_distance = 0;
}

void god_throw_missile(Figure& god, TilePos target, FigureType missile) {
    god.last_missile = create_missile(god.id(), god.x, god.y, target.x, target.y, missile);
}

bool missile_in_flight(const Figure& thrower) {
    const Figure& missile = figures[thrower.last_missile];
    const bool is_missile = missile.type == FIG_PLAYER_MISSILE || missile.type == FIG_ENEMY_MISSILE;
    return is_missile && missile.is_alive() && missile.agent_for == thrower.id();
}

TilePos tile_ahead(const Figure& figure, int steps) {
    const int ahead = tile_ahead_on_route(figure.id(), steps);
    return ahead ? tile_pos(ahead) : figure.tile();
}

TilePos find_free_tile_in_rings(TilePos centre, int inner) {
    TilePos best = centre;
    int best_score = 0;
    for (int ring = inner + 1; ring <= kOutermostRing; ++ring) {
        for (const TilePos step : square_ring(ring)) {
            const int score = standing_score(centre + step);
            if (score <= best_score) continue;
            best = centre + step;
            best_score = score;
            if (score == kBestScore) return best;
        }
    }
    return best;
}

TilePos god_free_tile_near(Figure& god, const Figure& target, int steps) {
    TilePos spot = tile_ahead(target, steps);
    if (walking_distance(spot, target.tile()) <= 1) spot = find_free_tile_in_rings(target.tile(), steps);
    god.set_destination(spot);
    return spot;
}

int nearest_hostile_monster(TilePos from) {
    int nearest = 0;
    for (int kind = 0; kind < MONSTER_COUNT; ++kind) {
        const int id = monster_validate(kind);
        const Figure& monster = figures[id];
        if (!id || monster.is_dying() || combat_class(monster) != COMBAT_HOSTILE_MONSTER) continue;
        if (!nearest || tile_distance(from, monster.tile()) < tile_distance(from, figures[nearest].tile()))
            nearest = id;
    }
    return nearest;
}

void god_leave_water(Figure& god) {
    const bool leaving = god.flags & GodFlag::LeavingWater;
    if (god.kind != GOD_HERMES && !at_last_frame(god, leaving ? GodImage::Vanish : GodImage::Appear)) return;
    god.anim_frame = 0;
    god.flags &= ~(GodFlag::LeavingWater | GodFlag::BackOnLand);
    if (leaving) {
        const TilePos landing = landing_of_route(god);
        teleport(god, find_nearest_free_land_tile(landing).value_or(landing));
        god.flags |= GodFlag::BackOnLand;
    } else {
        god.action = god.previous_action;
    }
}

int ares_return() {
    const int id = god_figure(GOD_ARES);
    if (!id) return 0;
    figures[id].ghost = 0;
    god_appear(figures[id], GodAction::Return);
    return id;
}

}  // namespace orvo
