#pragma once

#include "game/economy/building.h"

namespace orvo {

// A warship wharf keeps its armour, and counts the loads under way, apart from its timber.
bool is_wharf_armour(const Building& workshop, int good);
// Notes a load as under way to a workshop or a granary.
void book_delivery(Building& receiver, int good, int amount);

// The most of its input that a building of this type keeps, in units.
int workshop_input_ceiling(int type);
// Whether the workshop has room for a load of this `InputKind`, with the loads under way counted.
bool workshop_accepts_input(int workshop_id, int input_kind);
// Whether a working workshop on the road network wants the good.
bool workshop_needs_good(int good, int road_network, int excluded_id);
// Hands input to a workshop; returns the units that it took.
int special_delivery(int workshop_id, int amount, int good);
// A good in the building's bays that a workshop on its road network wants; -1 when none.
int storage_delivery_to_workshop(int storage_id);
// Recounts from the figures what is under way to each workshop and granary.
void deliveries_recount();

}  // namespace orvo
