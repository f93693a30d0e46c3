#pragma once

#include "game/scenario/events/event.h"

namespace orvo {

struct MessageContext;
struct WorldCity;

void step_gift_event(ScenarioEvent& event);
void step_tribute_paid_event(ScenarioEvent& event);
void step_granted_request_event(ScenarioEvent& event);
// Words the offer and picks its reply buttons by the room in the city's stores, and moves its state on.
void decide_offer_delivery(ScenarioEvent& event, MessageContext& context);
// Puts the offer off for a month; one that cannot wait any longer is forfeited.
void postpone_offer(ScenarioEvent& event);
bool offer_awaits_answer(const ScenarioEvent& event);

void create_tribute_paid_event(const WorldCity& place);
void create_tribute_due_event(const WorldCity& place);

}  // namespace orvo
