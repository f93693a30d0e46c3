#pragma once

#include "game/scenario/campaign/episode_record.h"

// What leads from one mission to the next.
namespace orvo {

// Starts the current adventure as the selected campaign, and opens its first briefing.
void start_selected_campaign();
void start_introductory_campaign();

// Shows the mission that is about to start.
void open_briefing(const EpisodeRecord& mission);
void confirm_briefing();
// Shows the running mission's briefing and goals.
void open_episode_window();
// The message entry with a mission's title and briefing.
int get_briefing_message_entry(const EpisodeRecord& mission);
// In TextGroup::VictoryHeadlines.
int get_briefing_headline_text();

void continue_after_victory();
void mission_won();
void confirm_colony_site();

bool replay_possible();
// Plays the running mission again from its start.
void continue_after_defeat();
void replay_mission();
void back_to_main_menu();

}  // namespace orvo
