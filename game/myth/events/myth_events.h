#pragma once

namespace orvo {

struct ScenarioEvent;

// The monthly steps of the scenario events that concern gods, heroes, disasters and games; each takes the event's
// index.
void step_zone_disaster_event(ScenarioEvent& event);
void step_god_quest_event(ScenarioEvent& event);
void step_god_invasion_event(ScenarioEvent& event);
void step_god_help_event(ScenarioEvent& event);
void step_hero_arrives_event(ScenarioEvent& event);
void step_games_begin_event(ScenarioEvent& event);
void step_games_cancelled_event(ScenarioEvent& event);
void step_games_conclude_event(ScenarioEvent& event);

// The phrases of a misfortune that a god has caused.
int god_disaster_history_phrase(int god);
int god_disaster_block(int god);
int god_disaster_title(int god);
int god_disaster_announcement(int god);
int god_disaster_no_reason(int god);
int god_disaster_ends_title(int god);
int god_disaster_ends_announcement(int god);
int god_disaster_ends_reason(int god);

}  // namespace orvo
