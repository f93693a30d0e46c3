#pragma once

#include <cstdint>

#include "game/scenario/events/event_list.h"

namespace orvo {

void step_request_event(ScenarioEvent& event);
void step_tribute_due_event(ScenarioEvent& event);
// Opens a scheduled request once its date is at most a year away, with `countdown` at the months to its deadline.
bool open_request_if_near(ScenarioEvent& event);

// The player meets the request now.
void finish_request_event(ScenarioEvent& event);
void answer_request_by_index(int index);
void start_request_army_by_index(int index);
// Whether the city holds what is asked, or Hermes would pay it.
bool event_has_enough_goods(const ScenarioEvent& event);
// Moves the favour of the world's cities by the outcome that the event's state names, and tells the player.
void apply_request_outcome(ScenarioEvent& event);

enum GiftClass { GIFT_MONEY = 0, GIFT_NEEDED = 1, GIFT_NOT_NEEDED = 2, GIFT_PRODUCED = 3 };
// Gives the favour that the player's gift earns, and says how welcome it was.
GiftClass apply_player_gift_favour(const ScenarioEvent& event);

// Whether the player has been told of the event.
bool is_event_announced(const ScenarioEvent& event);
// Whether the request waits for the player's answer.
bool is_request_event_due(const ScenarioEvent& event);
bool is_god_quest_open(const ScenarioEvent& event);

// What request_readiness gives, besides the event's index + 1 for a request that can be met.
enum RequestReadiness {
    READINESS_NOT_DUE = 0,
    READINESS_LACKS_GOODS = -1,
    READINESS_TROOPS = -2,  // the troops can be chosen
    READINESS_NO_SOLDIERS = -3,
    READINESS_NO_COMPANIES = -4,
    READINESS_NO_WARSHIPS = -5,
    READINESS_NO_SHIPS = -6,
};
int request_readiness(const ScenarioEvent& event);
int request_readiness_of_row(int row);

struct ActiveRequest {
    std::int32_t event_index;
    std::int32_t months_left;  // 0 for a quest
};

// The requests that wait for an answer, the most urgent first, and then the gods' open quests.
struct ActiveRequestList {
    std::int32_t count;
    Slots<ActiveRequest, kEventSlots> rows;
};

extern ActiveRequestList active_requests;
void rebuild_active_event_list();

}  // namespace orvo
