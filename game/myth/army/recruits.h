#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// Works out how many soldiers the houses can supply.
void recruits_update();

// Grows or shrinks the companies to match, and keeps up the guardians.
void levies_update();

// Musters the guardians of a finished sanctuary of Artemis or Ares; nothing for any other building.
void sanctuary_guardians_create(int sanctuary);

struct Building;

// The men that a house would send to the army, its model's share of its people rounded up, armed or not.
int house_recruit_share(const Building& house);
int house_hoplite_recruits(int house);
int house_horseman_recruits(int house);

// The next house in turn that supplies this soldier's kind; failing that the palace, or 0. Its road tile is the place.
int find_recruit_house(int soldier_figure);

struct MilitaryStrength {
    int total = 0;       // everything, rabble at half weight
    int land = 0;        // no rabble and no ships
    int with_ships = 0;  // no rabble; the figure whose peak the city remembers
};

MilitaryStrength sum_military_strength();

}  // namespace orvo
