#pragma once

#include "game/map/terrain/neighbours.h"

namespace orvo {

// The edge directions in which a roaming walker may go on. At a junction, only those least visited by its kind.
NeighbourSamples choose_roaming_directions(int tile, int figure);

// What a walker does for the buildings within two tiles. The counts are of tiles, so a large house counts repeatedly.
struct MaintenanceReport {
    int houses = 0;  // inhabited
    int max_damage = 0;
    int max_fire_risk = 0;
};
MaintenanceReport cover_maintenance(int x, int y);

// Returns the highest house value that it met.
int cover_security(int x, int y, int amount);

struct TaxReport {
    int houses = 0;
    int max_tax_value = 0;
};
TaxReport cover_taxes(int x, int y, int flag);

int cover_service_0(int x, int y);   // competitor
int cover_service_1(int x, int y);   // philosopher
int cover_service_3(int x, int y);   // athlete
int cover_service_5(int x, int y);   // actor
int cover_service_11(int x, int y);  // water bearer
int cover_service_12(int x, int y);  // healer

}  // namespace orvo
