#pragma once

namespace orvo {

// A picture that shows for a while.
void redraw_timed_screen();
void timed_screen_input();

void redraw_campaign_selection();
void draw_campaign_selection();
void campaign_selection_input();

// Where the site of a colony is picked.
void redraw_campaign_map();
void draw_campaign_map();
void campaign_map_input();

// The results of a mission, or the reason why it was lost.
void draw_mission_briefing();
void draw_mission_briefing_buttons();
void mission_briefing_input();

}  // namespace orvo
