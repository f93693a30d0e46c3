#pragma once

namespace orvo {

// For the editor: clears all figures and creates the flags of the scenario's map points.
void reset_map_figures();

// The fish and urchins that mark their grounds. Nothing in the editor.
void spawn_map_ambient_effects();

// Offers an artisan to each monument in turn. Gives the answer of the one that takes him, or 0.
int find_monument_work(int artisan);

// Holds the scenario's difficulty at the highest that exists.
void clamp_scenario_value();

}  // namespace orvo
