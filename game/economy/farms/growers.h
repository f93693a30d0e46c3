#pragma once

#include <cstdint>

namespace orvo {

enum class GrowerAction : std::uint8_t {
    NextTreeToTend = 6,
    WalkingToTend = 7,
    Tending = 8,
    GoingHome = 9,
    NextTreeToPick = 10,
    WalkingToPick = 11,
    Picking = 12,
    CarryingFruit = 13,
};

// Sends pickers to ripe trees and tenders to the others. False while the orchard is unstaffed or not yet due.
bool orchard_send_growers(int orchard_id, int staffing);
// Frees the trees that were assigned to a grower who is removed.
void orchard_forget_grower(int grower_id);

// The steps of a grower's action routine; each sets the next action and destination.
void grower_next_tree(int grower_id);
void grower_tend_wait(int grower_id);
void grower_next_ripe_tree(int grower_id);
void grower_pick_wait(int grower_id);
void grower_deliver_fruit(int grower_id);

}  // namespace orvo
