#pragma once

#include "game/scenario/events/event_list.h"

namespace orvo {

// The monthly pass over all events.
void process_events();
// Runs the handler of the event's kind once. Handlers may call it again.
void step_event(ScenarioEvent& event);
void restart_repeating_events();
// Runs the events that wait for the mission to be won.
void run_end_of_mission_events();

// Whether this is the event's month. Without `force`, templates and done events are never due.
bool event_is_due(const ScenarioEvent& event, bool force = false);
bool event_in_future(const ScenarioEvent& event);
// Months from now to the event's date; negative once it is past.
int months_until_event(const ScenarioEvent& event);
// The same to its deadline, `months_allowed` later.
int get_event_months_left(const ScenarioEvent& event);
bool is_event_time_left(const ScenarioEvent& event);

// True once, for an event that the oracle has revealed: the caller is to post its prediction now.
bool take_oracle_warning(ScenarioEvent& event);

// Starts a copy of the template at `link`; its messages give `reason_phrase` as their reason.
void spawn_follow_up(const ScenarioEvent& parent, int link, int reason_phrase);
// The same, if the link is live.
void run_follow_up(const ScenarioEvent& parent, int link, int reason_phrase);
// The follow-up of an event that simply happened or was complied with.
void run_comply_follow_up(const ScenarioEvent& parent);
void spawn_event_copy(const ScenarioEvent& original, EventKind kind, int year_offset, int month, int type);
// Whether the running pass has yet to come to this record.
bool follow_up_is_reached(int index);

}  // namespace orvo
