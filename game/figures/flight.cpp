// Movement that ignores routes: straight lines and spirals.

#include <cstdlib>

#include "game/figures/movement.h"
#include "game/figures/tile_chains.h"
#include "game/map/grids.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/shell/base/hooks/effects.h"

namespace orvo {
namespace {

enum MajorAxis : uint8_t { AXIS_X = 1, AXIS_Y = 2 };

void aim(Figure& figure, TilePos from15, TilePos to15) {
    const int dx = std::abs(to15.x - from15.x);
    const int dy = std::abs(to15.y - from15.y);
    figure.dest_x15 = to15.x;
    figure.dest_y15 = to15.y;
    figure.flight_dx = dx;
    figure.flight_dy = dy;
    figure.flight_error = dx < dy ? 2 * dx - dy : dy < dx ? 2 * dy - dx : 0;
    figure.flight_major_axis = dx < dy ? AXIS_Y : AXIS_X;
}

// A line that is much nearer to an axis than to a diagonal faces along that axis.
int snapped_direction(TilePos from, TilePos to) {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    if (2 * dx < dy) to.x = from.x;
    if (2 * dy < dx) to.y = from.y;
    return get_direction_to_tile(from.x, from.y, to.x, to.y);
}

void step_towards(int16_t& position, int goal) { position += (goal > position) - (goal < position); }
void flight_step_x(Figure& figure) { step_towards(figure.x15, figure.dest_x15); }
void flight_step_y(Figure& figure) { step_towards(figure.y15, figure.dest_y15); }

// True when this step moves along the minor axis too.
bool flight_error_step(int16_t& error, int16_t& major_left, int16_t& minor_left) {
    error += 2 * minor_left - (error >= 0 ? 2 * major_left : 0);
    --major_left;
    if (error < 0) return false;
    --minor_left;
    return true;
}

// One sub-step along the line; false when its end had been reached already.
bool fly_one_step(Figure& figure) {
    if (figure.flight_dx + figure.flight_dy < 1) return false;
    if (figure.flight_major_axis == AXIS_Y) {
        flight_step_y(figure);
        if (flight_error_step(figure.flight_error, figure.flight_dy, figure.flight_dx)) flight_step_x(figure);
    } else {
        flight_step_x(figure);
        if (flight_error_step(figure.flight_error, figure.flight_dx, figure.flight_dy)) flight_step_y(figure);
    }
    return true;
}

TilePos tile_under(const Figure& figure) { return {figure.x15 / kSubStepsPerTile, figure.y15 / kSubStepsPerTile}; }
TilePos in_sub_steps(TilePos tile) { return {tile.x * kSubStepsPerTile, tile.y * kSubStepsPerTile}; }

bool blocks_line(int tile) {
    if (terrain_has(tile, TERRAIN_WALL | TERRAIN_GATE | TERRAIN_TREES)) return true;
    return terrain_has(tile, TERRAIN_BUILDING) && (grids.tile_marks[tile] & MARK_SIZE) != 0;
}

}  // namespace

void figure_set_destination(int id, int x15, int y15, int dest_x15, int dest_y15, bool sixteen_way) {
    Figure& figure = figures[id];
    aim(figure, {x15, y15}, {dest_x15, dest_y15});
    figure.direction = sixteen_way ? get_direction16_to_tile(x15, y15, dest_x15, dest_y15)
                                   : snapped_direction({x15, y15}, {dest_x15, dest_y15});
}

void figure_start_straight_move(Figure& figure, TilePos to) {
    const TilePos to15 = in_sub_steps(to);
    figure.set_destination(to);
    figure_set_destination(figure.id(), figure.x15, figure.y15, to15.x, to15.y, false);
}

bool figure_move_steps(int id, int count) {
    Figure& figure = figures[id];
    bool arrived = false;
    for (int step = 0; step < count && !arrived; ++step) {
        if (figure.launch_steps > 0) --figure.launch_steps;
        arrived = !fly_one_step(figure);
    }
    move_figure_to_tile(figure, tile_under(figure));
    figure.lift = 0;
    return arrived;
}

bool figure_move_on_arc(int id, int turn, int shrink) {
    constexpr int kLastAngle = 246;  // of 256 to a turn; from here the next, smaller round starts
    constexpr int kArcScale = 256;
    constexpr int kAnglesPerDirection = 32;

    Figure& figure = figures[id];
    int radius = figure.action_timer;
    int angle = figure.effect_byte;
    if (angle >= kLastAngle) {
        radius -= shrink;
        angle = 0;
    }
    const int dx15 = radius * arc_cosine(angle) / kArcScale;
    const int dy15 = radius * arc_sine(angle) / kArcScale;
    figure_place_at_tile(id, figure.dest_x + dx15 / kSubStepsPerTile, figure.dest_y + dy15 / kSubStepsPerTile);
    figure.sub_x = dx15 % kSubStepsPerTile;
    figure.sub_y = dy15 % kSubStepsPerTile;
    figure.effect_byte = static_cast<uint8_t>(angle + turn);
    figure.direction = (figure.effect_byte / kAnglesPerDirection + DIR_E) % kDirectionCount;
    figure.action_timer = std::max(radius, 0);
    return radius <= 0;
}

bool line_of_travel_clear(int x1, int y1, int x2, int y2) {
    constexpr int kMaxRounds = 1000;
    constexpr int kStepsPerRound = 8;
    constexpr int kRoundsOverOwnWall = 6;  // someone on a wall sees over the stretch that he stands on

    const TilePos from15 = in_sub_steps({x1, y1});
    Figure probe{};
    probe.x15 = from15.x;
    probe.y15 = from15.y;
    aim(probe, from15, in_sub_steps({x2, y2}));

    const int first_tested = terrain_has(tile_index(x1, y1), TERRAIN_WALL | TERRAIN_GATE) ? kRoundsOverOwnWall : 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        for (int step = 0; step < kStepsPerRound; ++step) {
            if (!fly_one_step(probe)) return true;
        }
        if (round >= first_tested && blocks_line(tile_index(tile_under(probe)))) return false;
    }
    return false;
}

}  // namespace orvo
