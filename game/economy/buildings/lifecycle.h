#pragma once

#include "game/economy/building.h"

namespace orvo {

extern std::int32_t relocated_building_count;
extern std::int32_t lost_building_count;

void buildings_clear_all();

// Claims the first of `count` free records in a row, or exactly the record `wanted_id`, and returns its id. With none
// to be had it tells the player and returns 0. The building starts to work after the next state sweep.
int building_create(int type, int x, int y, int count = 1, int wanted_id = 0);
// Sets the record up as a new building of the type. Its part links stay, so a slot of an agora can change its kind.
void building_start_as(int id, int type, int x, int y);
// Releases what the building holds and clears its record. A stall becomes an empty slot of its agora instead.
void building_delete(int id);
// Gives up the storage record, the city's marks and whatever else the building holds by its type.
void building_release(int id);

void buildings_recount_highest();
// Starts new buildings and carries out the removals that were asked for through `state`.
void buildings_sweep_states();
// Redraws the footprints whose images depend on the view rotation.
void buildings_after_load();
// Finds the building's origin again on the building grid; a building that is no longer there is destroyed.
void building_fix_position(int id);
// Announces the sanctuaries that have just been finished and puts them to work.
void monuments_check_completion();

// Changes a house's level. A common house never becomes elite, nor an elite one common.
void house_set_type(int id, int type);
void house_reset_to_lot(int id);
// The image of a common house of this level, in the first of its two looks.
int house_level_image(int level);
// The image of a plot on which nobody lives yet.
int vacant_lot_image();

enum FindFlags {
    FIND_IN_USE = 0x1,
    FIND_STAFFED = 0x2,
    FIND_MAIN_PART = 0x4,
    FIND_TYPE = 0x8,
    FIND_ROAD_ADJACENT = 0x10,
};

// The first building from id `start` on that meets all the `FindFlags`; 0 when none does.
int find_building(int start, int type, int flags);

int count_warship_wharves();
// The tax that a house has paid this year, in drachmas; 0 for any other building.
int house_amount_in_ten_thousands(int id);
// A quarter direction 0..3 as the mirrored view rotations show it.
int mirror_quarter_direction(int quarter);

}  // namespace orvo
