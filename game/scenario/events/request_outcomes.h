#pragma once

#include "game/scenario/events/event.h"

namespace orvo {

// What apply_request_outcome is for a request: the favour, the history and the message, by the event's state.
void apply_tribute_outcome(const ScenarioEvent& event);
void thank_for_player_gift(const ScenarioEvent& event);

}  // namespace orvo
