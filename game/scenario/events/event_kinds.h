#pragma once

#include <string>
#include <vector>

#include "game/scenario/events/event.h"
#include "game/shell/base/text_groups.h"

namespace orvo {

struct EventKindInfo {
    bool has_city;
    bool city_is_target;  // `city` is a point of the map, not a world city
    bool has_choices;
    bool choice_is_item;
    bool uses_amount;
    int choice_min;
    int choice_max;               // one past the last
    TextGroup choice_text_group;  // None when the choices have no names
};

const EventKindInfo& event_kind_info(int kind);
// Whether the `city` of such an event is a world city.
bool uses_kind_table_city(int kind);
const char* kind_name(int kind);

bool is_request_event(const ScenarioEvent& event);  // a request or a tribute demand
bool event_involves_army(const ScenarioEvent& event);
int event_army_kind(const ScenarioEvent& event);
bool is_army_or_quest_event(const ScenarioEvent& event);
bool is_god_quest_event(const ScenarioEvent& event);
bool has_links(const ScenarioEvent& event);
bool is_invasion_event(const ScenarioEvent& event);
bool is_sea_invasion(const ScenarioEvent& event);
bool event_needs_god(const ScenarioEvent& event);
bool god_quest_wants_hero(const ScenarioEvent& event);
bool event_needs_monster(const ScenarioEvent& event);
bool is_quest_event(const ScenarioEvent& event);  // a monster to slay
bool is_military_request(const ScenarioEvent& event);
bool event_has_army_route(const ScenarioEvent& event);
bool event_kind_has_type(const ScenarioEvent& event);
bool event_uses_amount(const ScenarioEvent& event);
// The player's own raid or conquest.
bool is_kind1_type9_subtype20_event(const ScenarioEvent& event);
// Whether the event may be set to run when the mission is won.
bool event_may_run_at_mission_end(const ScenarioEvent& event);

bool choice_is_valid(const ScenarioEvent& event, int value);
// Fills `choices` with every valid subtype and returns how many there are.
int count_valid_choices(const ScenarioEvent& event, std::vector<int>& choices);
// Replaces each choice that is no longer valid by the next valid one.
void clean_event_choices(ScenarioEvent& event);
// Changes the kind in the editor and puts the fields that depend on it right.
void set_event_kind(ScenarioEvent& event, int kind);

// The event's line in the editor's list.
std::string describe_event(const ScenarioEvent& event);

}  // namespace orvo
