#pragma once

#include <vector>

namespace orvo {

void health_step();
void health_update_target();

// The houses struck by the last outbreak. Not saved.
struct OutbreakRecord {
    std::vector<int> tiles;
    bool message_pending = false;
};

extern OutbreakRecord outbreak;

// Whether the plague breaks out today.
bool disease_outbreak_roll();
// Always true: an outbreak has started.
bool disease_start_outbreak();
// Infects half of the `ranked_houses` least protected houses.
void disease_rank_and_infect(int ranked_houses);
// Strikes the house with the plague and sends its carriers out; false for house 0.
bool disease_infect_house(int house_id);
// Kills some of the residents and marks the house as sick.
void disease_strike_house(int house_id, int kind);
void disease_post_messages();
void disease_daily_step();
// Removes a plague carrier who meets a healer, a nobleman or a watchman; true when it did.
bool plague_meets(int carrier_id, int other_id);

}  // namespace orvo
