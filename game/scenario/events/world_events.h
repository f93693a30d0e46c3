#pragma once

#include "game/scenario/events/event.h"

namespace orvo {

// The handlers of the events that simply happen on their date.
void step_marker_event(ScenarioEvent& event);
void step_landslide_event(ScenarioEvent& event);
void step_wage_event(ScenarioEvent& event);
void step_trade_level_event(ScenarioEvent& event);  // supply and demand
void step_price_event(ScenarioEvent& event);
void step_favour_event(ScenarioEvent& event);
void step_rival_away_event(ScenarioEvent& event);
void step_mood_event(ScenarioEvent& event);
void step_demand_refused_event(ScenarioEvent& event);
void step_city_status_event(ScenarioEvent& event);

enum class EventMoment { NotYet, Foretold, Due };

// What such an event is to do in this step. One that is due is marked as done.
EventMoment take_event_moment(ScenarioEvent& event);

}  // namespace orvo
