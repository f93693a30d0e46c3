#pragma once

namespace orvo {

struct ScenarioEvent;

// A request for troops, or the player's own expedition.
void step_army_request_event(ScenarioEvent& event);

// The forces that the player has marked set out.
void start_event_army(ScenarioEvent& event);

// The months on the road to the event's city; 0 without a route.
int event_travel_months(const ScenarioEvent& event);

// The time that the player has left to send them.
int event_army_months_left(const ScenarioEvent& event);

bool player_can_send_troops();

// The month's warning or landing of an invasion.
void resolve_event_battle(ScenarioEvent& event);

// What the invaders take to leave.
int invasion_bribe(const ScenarioEvent& event);

// A friendly city strikes a rival at the player's request.
void step_strike_force_event(ScenarioEvent& event);

}  // namespace orvo
