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
// Starts the campaign picked on the selection screen and opens its first briefing.
void start_selected_campaign();
// Starts the current mission: a new city, a colony, or the return to the parent city.
void begin_mission();
// Writes the parent city's file once a mission is won.
void save_parent_city();

}  // namespace orvo
