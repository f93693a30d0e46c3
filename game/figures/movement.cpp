#include "game/figures/movement.h"

#include <algorithm>
#include <iterator>

#include "game/figures/combat.h"
#include "game/figures/roaming.h"
#include "game/figures/routes.h"
#include "game/figures/tile_chains.h"
#include "game/map/grids.h"

namespace orvo {

bool roaming_move;

namespace {

constexpr int kRest = -1;

// A speed class takes `usual` sub-steps on each of `usual_ticks` ticks, and `last` on the tick after them.
struct Gait {
    int usual_ticks;
    int usual;
    int last;
};

constexpr Gait kGaits[] = {
    {0, 0, 0}, {3, kRest, 1}, {2, kRest, 1}, {1, 1, kRest}, {2, 1, kRest}, {3, 1, kRest}, {0, 1, 1},
    {3, 1, 2}, {2, 1, 2},     {1, 1, 2},     {2, 2, 1},     {3, 2, 1},     {0, 2, 2},     {3, 2, 3},
    {2, 2, 3}, {1, 3, 2},     {2, 3, 2},     {3, 3, 2},     {0, 3, 3},
};

constexpr int kLastDyingTick = 127;

// Heights are drawn in pixels. A ramp takes one tile to climb, an eased cliff two.
struct Slope {
    int ticks;
    int rise;
};
constexpr Slope kRamp{15, 30};
constexpr Slope kEasedCliff{30, 35};
constexpr int kGatePassageLift = 24;
constexpr TerrainFlags kRampOrMonument = TERRAIN_RAMP | TERRAIN_MONUMENT_GROUND;

const Gait& gait_of(int speed_class) {
    return kGaits[std::clamp(speed_class, 0, static_cast<int>(std::size(kGaits)) - 1)];
}

bool is_afloat(FigureType type) {
    return is_hulled_type(type) || type == FIG_TRADESHIP || type == FIG_FLOTSAM || type == FIG_URCHIN_COLLECTOR;
}

int height_at(int tile) { return static_cast<int8_t>(grids.height[tile]); }

// The change of tile index that the figure's next step will make.
int offset_ahead(const Figure& figure) {
    if (figure.route_slot > 0 && figure.route_step < figure.route_length) {
        return direction_offsets[route_store.route_steps[figure.route_slot][figure.route_step]];
    }
    return direction_offsets[figure.facing() < MOVE_ARRIVED ? figure.facing() : DIR_N];
}

void start_slope(Figure& figure, Slope slope, bool climbing) {
    figure.lift_ticks = slope.ticks;
    figure.height = climbing ? 0 : slope.rise;
    figure.target_height = climbing ? slope.rise : 0;
}

void level_out(Figure& figure) { figure.lift_ticks = figure.height = figure.target_height = 0; }

void approach_target_height(Figure& figure) {
    if (figure.height < figure.target_height) {
        ++figure.height;
    } else if (figure.height > figure.target_height) {
        --figure.height;
    }
}

void enter_eased_cliff(Figure& figure) {
    if (figure.lift_ticks != 0) return;
    const int here = height_at(figure.grid_index);
    const int back = height_at(figure.previous_grid_index);
    const int ahead = height_at(figure.grid_index + 2 * offset_ahead(figure));
    if (back == here && ahead == here) {
        figure.lift_ticks = kEasedCliff.ticks;
        return;
    }
    start_slope(figure, kEasedCliff, back == here || (back < here && ahead > here));
}

void enter_ramp(Figure& figure) {
    const int here = height_at(figure.grid_index);
    if (height_at(figure.previous_grid_index) > here) {
        start_slope(figure, kRamp, false);
    } else if (height_at(figure.grid_index + offset_ahead(figure)) > here) {
        start_slope(figure, kRamp, true);
    } else {
        level_out(figure);
    }
}

// Reads the next step of the route, planning one if need be; false when the figure cannot go on.
bool look_ahead(Figure& figure, int id) {
    if (figure.route_slot <= 0) figure_route_to_destination(id);
    set_next_direction(id);
    check_tile_ahead(id);
    return figure.direction < MOVE_ARRIVED;
}

}  // namespace

int take_speed_step(Figure& figure, int speed_class) {
    const Gait& gait = gait_of(speed_class);
    if (gait.usual_ticks == 0) return gait.usual;
    if (figure.speed_phase < gait.usual_ticks) {
        ++figure.speed_phase;
        return gait.usual;
    }
    figure.speed_phase = 0;
    return gait.last;
}

int speed_class_batch(int id, int speed_class) {
    const Gait& gait = gait_of(speed_class);
    return std::max(figures[id].speed_phase < gait.usual_ticks ? gait.usual : gait.last, 1);
}

void figure_move_at_speed(int id, int speed_class) {
    if (const int count = take_speed_step(figures[id], speed_class); count != kRest) figure_walk_steps(id, count);
}

void figure_walk_steps(int id, int count) {
    Figure& figure = figures[id];
    const bool can_start = figure.route_slot > 0 || look_ahead(figure, id);
    for (int step = 0; can_start && step < count; ++step) {
        if (++figure.tile_progress >= kSubStepsPerTile) {
            figure_serve_houses(id);
            figure.tile_progress = kSubStepsPerTile;
            if (!look_ahead(figure, id)) break;
            ++figure.route_step;
            figure.heading = figure.direction;
            figure.tile_progress = 0;
        }
        if (figure.tile_progress == kTileEdgeProgress) figure_step_to_next_tile(id);
        figure_sub_step(id);
    }
    roaming_move = false;
}

void figure_sub_step(int id) {
    Figure& figure = figures[id];
    const TilePos step = direction_steps[figure.direction];
    figure.x15 += step.x;
    figure.y15 += step.y;
    if (follow_slope(figure) && terrain_has(figure.grid_index, kRampOrMonument)) approach_target_height(figure);
}

bool follow_slope(Figure& figure) {
    if (figure.lift_ticks == 0) {
        if (figure.height > 0) --figure.height;
        return false;
    }
    if (--figure.lift_ticks == 0) {
        figure.ghost = figure.on_structure = 0;
        return false;
    }
    approach_target_height(figure);
    return true;
}

void figure_enter_tile(Figure& figure, TilePos to) {
    figure.previous_x = figure.x;
    figure.previous_y = figure.y;
    figure.previous_grid_index = figure.grid_index;
    move_figure_to_tile(figure, to);
    update_figure_height(figure.id());
}

void figure_step_to_next_tile(int id) {
    Figure& figure = figures[id];
    if (!direction_steps.holds(figure.direction)) return;
    figure_enter_tile(figure, figure.tile() + direction_steps[figure.direction]);
    if (figure.type != FIG_ENEMY_TRANSPORT) figure_try_engage(id, grids.first_figure[figure.grid_index]);
}

void update_figure_height(int id) {
    Figure& figure = figures[id];
    const int tile = figure.grid_index;
    const bool afloat = is_afloat(figure.type);
    if (!afloat) figure.on_road = terrain_has(tile, TERRAIN_ROAD);
    const bool on_bridge = figure.on_road && terrain_has(tile, TERRAIN_WATER) && grids.structure_piece[tile] != 0;

    if (afloat || on_bridge) {
        level_out(figure);
        figure.on_structure = 0;
    } else if (terrain_has(tile, TERRAIN_RAMP) && terrain_has(tile, TERRAIN_CLIFF_RAMP)) {
        enter_eased_cliff(figure);
    } else if (terrain_has(tile, kRampOrMonument)) {
        enter_ramp(figure);
    } else {
        if (figure.type == FIG_WALLGUY && terrain_has(tile + offset_ahead(figure), TERRAIN_GATE)) {
            figure.lift = kGatePassageLift;
            figure.ghost = 1;
        }
        figure.height = 0;
    }
}

void figure_walk_to_centre(int id, int count) {
    Figure& figure = figures[id];
    for (int step = 0; step < count; ++step) {
        if (++figure.tile_progress >= kSubStepsPerTile) {
            figure.tile_progress = kSubStepsPerTile;
            return;
        }
        figure_sub_step(id);
    }
}

void figure_dying_tick(int id) {
    Figure& figure = figures[id];
    if (figure.action_timer >= kLastDyingTick) {
        figure.action_timer = kLastDyingTick;
        figure.mark_removed();
    } else {
        figure.action_timer = std::max<int>(figure.action_timer, 0) + 1;
    }
}

}  // namespace orvo
