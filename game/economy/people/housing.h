#pragma once

#include <cstdint>
#include <span>

#include "game/economy/building.h"

namespace orvo {

// The houses in use, as of the last `houses_list_rebuild`.
struct HouseList {
    Slots<std::int16_t, kBuildingCount> ids;
    std::int32_t count;
};

extern HouseList house_list;

void houses_list_rebuild();
std::span<const std::int16_t> listed_houses();

void houses_update_capacity();
void houses_evict_overcrowding();
void houses_update_water();
void houses_decay_coverage();
void houses_update_culture();

// The nearest house that could take a vagrant in; 0 when none.
int nearest_house_with_room(int x, int y);
// Spread births or deaths over the inhabited houses of one class; they return how many they placed or removed.
int houses_add_people(int people, bool elite);
int houses_remove_people(int people, bool elite);

}  // namespace orvo
