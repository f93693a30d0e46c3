#pragma once

// What the adventure editor does to the episodes and colonies.
namespace orvo {

// The entries of the two pickers. From PICK_FIRST_COLONY on they name the colony to copy.
enum SlotPick {
    PICK_END_HERE = 3,
    PICK_INSERT_EPISODE = 4,
    PICK_DELETE_EPISODE = 5,
    PICK_FIRST_COLONY = 6,
    PICK_CLEAR_COLONY = 10,
};

void cycle_episode_step(int episode);
void apply_episode_pick(int episode, int pick);
void apply_colony_pick(int colony, int pick);

// The mission slot 0..13 whose settings are open.
int edited_mission_slot();
// Between that slot and the live scenario, mythology table, events and goals.
void open_mission_slot();
void store_mission_slot();

// The parent city's slot is 0.
void edit_adventure_map(int slot);
void edit_adventure_world();

}  // namespace orvo
