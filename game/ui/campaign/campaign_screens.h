#pragma once

#include "game/shell/base/screen.h"

namespace orvo {

// ---- The campaign selection, and what it shares with the list of missions ----

enum class CampaignTab { Missions, Adventure };

void show_adventure_tab();
bool is_adventure_tab_shown();
void leave_adventure_tab();
void redraw_campaign_selection();
void draw_campaign_selection();
void campaign_selection_input();

void draw_campaign_page();
void draw_campaign_tabs(CampaignTab shown);
bool campaign_tabs_input();  // true when a tab was clicked

// ---- Where the site of a colony is picked ----

// False when every site has its colony already.
bool open_campaign_map();
void redraw_campaign_map();
void draw_campaign_map();
void campaign_map_input();

// ---- A picture that shows for a while ----

enum class TimedPicture { Victory = 0, Briefing = 1, Defeat = 3 };
void show_timed_screen(TimedPicture kind, ScreenId next, int milliseconds);
void redraw_timed_screen();
void timed_screen_input();

// ---- The results of a mission, or the reason why it was lost ----

void redraw_mission_end();
void draw_mission_end();
void mission_end_input();

}  // namespace orvo
