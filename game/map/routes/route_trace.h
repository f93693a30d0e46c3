#pragma once

namespace orvo {

// These turn the distances of the last search into the steps of a route slot. They return the number of steps; 0, with
// the slot untouched, when there is no route or it would take 500 steps.

// `directions` is 8 to allow diagonal steps, otherwise 4.
int trace_route_steps(int directions, int slot, int x_start, int y_start, int x_target, int y_target);
// The route arrives at its target in a straight line of more than `straight` steps.
int trace_route_steps_len(int slot, int x_start, int y_start, int x_target, int y_target, int straight);
// Chance decides between equally good steps; with `tile_random`, tile by tile.
int trace_route_steps_random(int slot, int x_start, int y_start, int x_target, int y_target, bool tile_random);

}  // namespace orvo
