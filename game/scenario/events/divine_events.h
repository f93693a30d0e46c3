#pragma once

#include <string>

#include "game/scenario/events/event.h"

namespace orvo {

// The place of a god's block within each family of phrases, whose order is not that of the gods' numbers.
int god_phrase_position(int god);

bool is_event_foreseeable(const ScenarioEvent& event);
// The oracle: warns of one coming event and returns it. With none, says so if `post_nothing` is set.
ScenarioEvent* reveal_next_event(bool post_nothing);

// Announces a god's help. Null for no god or a full list.
ScenarioEvent* create_event_kind37(int god);
// The hero will reach its hall in one to three months.
ScenarioEvent* create_hero_arrival_event(int hero);

// The first phrases of a god's and a monster's blocks.
int god_quest_block(int god);
int monster_in_city_block(int monster);

std::string god_quest_title(const ScenarioEvent& event);
std::string god_quest_announcement(const ScenarioEvent& event);

void step_monster_event(ScenarioEvent& event);
// Ends the event that brought this monster; false when none did.
bool end_monster_event_by_kind(int monster);
void announce_monster_slain(int monster);

}  // namespace orvo
