#pragma once

#include "game/figures/figure.h"

namespace orvo {

// The `tile_progress` at which a figure crosses into the next tile.
constexpr int kTileEdgeProgress = 8;

// Set while a roaming walker follows a route: it then keeps out of gatehouses and roadblocks.
extern bool roaming_move;

// One tick of walking the route to the destination, at a speed class 0..18 (6 is one sub-step a tick). The outcome is
// left in `direction`: 0..7 while under way, else a MoveResult.
void figure_move_at_speed(int id, int speed_class);

// Takes `count` sub-steps along the route.
void figure_walk_steps(int id, int count);

// The sub-steps that the class takes in this tick, if it takes any. Changes nothing.
int speed_class_batch(int id, int speed_class);

// Advances the figure's `speed_phase` by a tick. The result is the sub-steps to take, or -1 on a tick of rest.
int take_speed_step(Figure& figure, int speed_class);

// Turns `direction` into MOVE_REPLAN or MOVE_ATTACKING when the next tile cannot be entered.
void check_tile_ahead(int id);

void figure_step_to_next_tile(int id);
void figure_sub_step(int id);
void update_figure_height(int id);
void figure_walk_to_centre(int id, int count);

// Moves the figure onto a tile, remembers the one that it left, and starts any change of height.
void figure_enter_tile(Figure& figure, TilePos to);

// One sub-step of the figure's change of height; true while it is still on the slope.
bool follow_slope(Figure& figure);

// One tick of the 128 for which a dying figure lies on the ground.
void figure_dying_tick(int id);

// Starts a straight flight between two points given in fifteenths of a tile.
void figure_set_destination(int id, int x15, int y15, int dest_x15, int dest_y15, bool sixteen_way);

// Makes a tile the destination and starts a straight flight to it.
void figure_start_straight_move(Figure& figure, TilePos to);

// Flies `count` sub-steps; true on arrival.
bool figure_move_steps(int id, int count);

// One tick of a spiral round the destination, with the radius in `action_timer` and the angle (256 to a turn) in
// `effect_byte`; true when the radius is used up.
bool figure_move_on_arc(int id, int turn, int shrink);

// Whether no wall, gate, tree or large building stands on the straight line between two tiles.
bool line_of_travel_clear(int x1, int y1, int x2, int y2);

}  // namespace orvo
