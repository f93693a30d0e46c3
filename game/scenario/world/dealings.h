#pragma once

#include "game/scenario/events/event.h"
#include "game/scenario/world/world_city.h"

namespace orvo {

// Slots are indexes into `world_slots`. `target_slot` is the rival of a strike.
void create_player_request_event(int slot, int item, int target_slot = -1);

constexpr int kGiftSizes = 3;
// Store units, or drachmas, of the small, medium or large gift.
int gift_size_amount(int item, int size);
// The size of a gift of so many loads or drachmas.
int gift_size_class(int item, int loads);
bool may_be_given(int item);
// `amount` is in store units or drachmas.
void send_gift_to_world_city(int slot, int item, int amount);

// Starts a raid or a conquest. The caller lets the player choose the troops. Null when it cannot start.
ScenarioEvent* create_player_expedition_event(int slot, bool raid);
// The city adds its spare troops to the event's army.
void commit_strike_troops(ScenarioEvent& event, WorldCity& place);

// Being asked costs favour, with the city and with its like.
void apply_request_reactions(WorldCity& place, int item);
// The world's answer to the player's attack, raid or strike.
void apply_aggression_reactions(const ScenarioEvent& event, bool won);
void announce_conquest_result(const ScenarioEvent& event);
void announce_conquest_failed(const ScenarioEvent& event);
// Offers the player the event's loot.
void create_reward_event(const ScenarioEvent& event);

}  // namespace orvo
