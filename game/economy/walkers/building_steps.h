#pragma once

#include "game/economy/building.h"

// The daily step of each kind of building in the walker pass.

namespace orvo {

// producers.cpp
void step_farm_or_workshop(Building& building);
void step_orchard(Building& orchard);
void step_herding_farm(Building& farm);
void step_fishing_wharf(Building& wharf);
void step_urchin_quay(Building& quay);
void step_hunting_lodge(Building& lodge);
void step_mine(Building& mine);
void step_timber_mill(Building& mill);

// services.cpp
bool step_elite_house(Building& house, bool nobleman_may_leave);  // true when one left
void step_fountain(Building& fountain);
void step_infirmary(Building& infirmary);
void step_school(Building& school);
void step_gymnasium(Building& gymnasium);
void step_venue(Building& venue);
void step_office(Building& office);

// storage_walkers.cpp
void storage_walker_pass(Building& storage);
void trade_building_walker_pass(Building& storage);

// military.cpp
void step_tower(Building& tower);
void step_horse_ranch(Building& ranch);
void step_warship_wharf(Building& wharf);

}  // namespace orvo
