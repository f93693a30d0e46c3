#pragma once

#include <cstdint>

namespace orvo {

struct Building;

// Once a day every building sends out the figures that it works through.
void walker_pass();

// The construction guild's step.
void artisan_dispatch(int guild_id);
// Fills a new trireme's combat values from the figure model.
void init_trireme_properties(int figure_id);
// Whether a gatherer could walk from (x, y) to terrain with the flag.
bool terrain_reachable_from(std::uint32_t terrain_flag, int x, int y);
// The live figures of a type that belong to the building.
int count_building_figures(int building_id, int figure_type);
// Whether the building's `second_boat_slot` holds one of its live figures of either type; if not, it is cleared.
bool building_walker_alive(int building_id, int type_1, int type_2 = 0);
// The nearest venue by route that wants a show from this performer; 0 when none.
int find_venue_for_performer(int figure_id);

// A ranch that an undo has brought back gets as many horses as it had.
void ranch_restore_horses(Building& ranch);

}  // namespace orvo
