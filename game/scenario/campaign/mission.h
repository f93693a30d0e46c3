#pragma once

#include <cstdint>

namespace orvo {

// The current mission's slot, campaign and adventure name are kept in the settings, so that they survive a restart.

enum PlayMode : std::uint8_t {
    PLAY_SINGLE_MAP = 0,
    PLAY_ADVENTURE_LIST = 1,  // a campaign started from the adventure list
    PLAY_ADVENTURE_TAB = 2,   // a campaign started from the campaign selection's adventure tab
    PLAY_REPLAY = 3,
};

constexpr int kNoMission = 127;

extern PlayMode play_mode;  // saved with the game
extern int selected_campaign;
extern int completed_campaign_count;
extern int chosen_colony_site;  // 1..4 on the campaign map; 0 none

void start_campaign(int campaign);

// These two tell the player and give false when a file or a city that they need is missing.

// Starts the current mission: a new city, a colony, or the return to the parent city.
bool begin_mission();
// Writes the parent city's file once a mission is won. After a colony, the parent city is then the running game.
bool save_parent_city();

// Forgets that the mission was won or lost.
void clear_mission_end_flags();

}  // namespace orvo
