#pragma once

#include "game/economy/building.h"
#include "game/figures/figure.h"

// The steps that most action routines are made of.

namespace orvo {

inline Figure& acting_figure() { return figures[current_figure]; }
inline Building& home_of(const Figure& figure) { return buildings[figure.agent_for]; }
inline Building& destination_of(const Figure& figure) { return buildings[figure.destination_building]; }

// Runs the step of a dying or a fighting figure; false when it is neither.
bool step_dying_or_fighting(Figure& figure);

// What a routine does with an action that it has no step for: dying and fighting take their course, and any other
// action becomes `start`.
inline void die_fight_or_start(Figure& figure, ActionByte start) {
    if (!step_dying_or_fighting(figure)) figure.action = start;
}

// One tick along the route at the figure's own speed. The result is its `direction`.
int walk(Figure& figure);

// Walks, and plans again when the way is blocked. The result is its `direction`.
int walk_and_replan(Figure& figure);

// The same for a figure that vanishes when it has no route; true on arrival.
bool walk_or_vanish(Figure& figure);

// Walks; the figure vanishes when the walk ends, whichever way.
void walk_and_vanish(Figure& figure);

// Takes an action that leads to a tile, with the timer at 0.
void set_out(Figure& figure, ActionByte action, TilePos to);

// Takes an action that leads to a tile, and drops the present route.
void change_course(Figure& figure, ActionByte action, TilePos to);

// Takes an action, with the timer at 0.
inline void begin_action(Figure& figure, ActionByte action) {
    figure.action = action;
    figure.action_timer = 0;
}

}  // namespace orvo
