#pragma once

#include "game/scenario/events/event.h"
#include "game/scenario/world/world_city.h"

namespace orvo {

enum RequestAnswer {
    ANSWER_REFUSES = -2,
    ANSWER_NEVER = -1,
    ANSWER_GRANTS = 0,
    ANSWER_HOSTILE = 1,  // a rival, who gives only to the stronger
    ANSWER_OBEYS = 2,
    ANSWER_PARENT_GRANTS = 3,
};

enum AskReason { ASK_IMPOSSIBLE = -1, ASK_TOO_SOON = 0, ASK_NO_TROOPS = 1, ASK_REFUSED = 2, ASK_ALLOWED = 3 };

RequestAnswer city_request_answer(const WorldCity& place, int item);
// Whether the player may ask for the item. Every result but ASK_IMPOSSIBLE is listed among the requests.
AskReason request_availability(const WorldCity& place, int item);
// `reason`, if given, receives why not.
bool can_city_send_troops(const WorldCity& place, AskReason* reason = nullptr);
bool can_city_strike(const WorldCity& place, const WorldCity* target, AskReason* reason = nullptr);

bool asked_too_recently(const WorldCity& place, int item);
void bump_request_counter(WorldCity& place, int item);
// The food that it has most of and was not asked for lately; 0 none.
int best_food_to_ask(const WorldCity& place);
// What it sends when asked: soldiers, drachmas or loads.
int requested_amount(const WorldCity& place, int item);

int demanded_tribute_amount(const WorldCity& place);
int rescue_cash_amount(const WorldCity& place);

struct CityGift {
    int good = 0;
    int loads = 0;
};

// What it sends unasked; nothing when it has nothing to spare.
CityGift choose_city_gift_good(WorldCity& place);
// One of the foods that it sells; 0 none.
int choose_city_food_good(const WorldCity& place);
// Sets the event's `loot_item` and `loot_amount`.
void choose_city_reward(WorldCity& place, ScenarioEvent& event);

}  // namespace orvo
